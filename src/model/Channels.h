/*
 * Gives payload types a named callback list and, for three of them, a named channel. The classes
 * add no members; they turn template instances into distinct types that can be registered and
 * declared by name.
 */
#pragma once

#include "model/DominoTilePlay.h"
#include "model/TurnPlayDecision.h"
#include "model/TypedGameEvent.h"
#include "platform/engine/CallbackList.h"

namespace engine {
class TypeRegistry;
}
// Only pointers to these two types are carried here, so a declaration is enough.
class PlayerTeamEnumSO;
class TableSideEnumSO;

// One-argument callback lists that components expose as typed events.
class DominoTilePlayEvent : public engine::CallbackList<DominoTilePlay> {};
class TurnPlayDecisionEvent : public engine::CallbackList<TurnPlayDecision> {};
class PlayerTeamEnumEvent : public engine::CallbackList<PlayerTeamEnumSO*> {};
// The one list here whose payload has no channel below.
class TableSideEnumSOEvent : public engine::CallbackList<TableSideEnumSO*> {};

// The three typed channels (their listeners: model/ChannelListeners.h).
class DominoTilePlayGameEventSO : public TypedGameEventSO<DominoTilePlay> {};
class PlayerTeamEnumGameEventSO : public TypedGameEventSO<PlayerTeamEnumSO*> {};
class TurnPlayDecisionGameEventSO : public TypedGameEventSO<TurnPlayDecision> {};

void RegisterChannelTypes(engine::TypeRegistry& registry);
