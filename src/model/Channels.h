#pragma once

#include "model/DominoTilePlay.h"
#include "model/TurnPlayDecision.h"
#include "model/TypedGameEvent.h"
#include "platform/engine/CallbackList.h"

namespace engine {
class TypeRegistry;
}
class PlayerTeamEnumSO;
class TableSideEnumSO;

// One-argument callback lists that components expose as typed events.
class DominoTilePlayEvent : public engine::CallbackList<DominoTilePlay> {};
class TurnPlayDecisionEvent : public engine::CallbackList<TurnPlayDecision> {};
class PlayerTeamEnumEvent : public engine::CallbackList<PlayerTeamEnumSO*> {};
class TableSideEnumSOEvent : public engine::CallbackList<TableSideEnumSO*> {};

// The three typed channels and their listeners.
class DominoTilePlayGameEventSO : public TypedGameEventSO<DominoTilePlay> {};
class PlayerTeamEnumGameEventSO : public TypedGameEventSO<PlayerTeamEnumSO*> {};
class TurnPlayDecisionGameEventSO : public TypedGameEventSO<TurnPlayDecision> {};

class DominoTilePlayGameEventListener : public TypedGameEventListener<DominoTilePlay> {
public:
    DominoTilePlayGameEventSO* gameEvent = nullptr;
    DominoTilePlayEvent callBack;
    TypedGameEventSO<DominoTilePlay>* TargetGameEvent() const override { return gameEvent; }
    const engine::CallbackList<DominoTilePlay>& ListenerCallback() const override { return callBack; }
};

class PlayerTeamEnumGameEventListener : public TypedGameEventListener<PlayerTeamEnumSO*> {
public:
    PlayerTeamEnumGameEventSO* gameEvent = nullptr;
    PlayerTeamEnumEvent callBack;
    TypedGameEventSO<PlayerTeamEnumSO*>* TargetGameEvent() const override { return gameEvent; }
    const engine::CallbackList<PlayerTeamEnumSO*>& ListenerCallback() const override { return callBack; }
};

class TurnPlayDecisionGameEventListener : public TypedGameEventListener<TurnPlayDecision> {
public:
    TurnPlayDecisionGameEventSO* gameEvent = nullptr;
    TurnPlayDecisionEvent callBack;
    TypedGameEventSO<TurnPlayDecision>* TargetGameEvent() const override { return gameEvent; }
    const engine::CallbackList<TurnPlayDecision>& ListenerCallback() const override { return callBack; }
};

void RegisterChannelTypes(engine::TypeRegistry& registry);
