/*
 * Binds the generic listener to three payload types. Each class supplies a channel and a callback
 * list of the matching type and exposes them to the base through TargetGameEvent and
 * ListenerCallback, so the base can work without knowing the concrete classes.
 */
#pragma once

#include "model/Channels.h"
#include "model/TypedGameEventListener.h"

// The listener components of the three typed channels.
class DominoTilePlayGameEventListener : public TypedGameEventListener<DominoTilePlay> {
public:
    // While this is unset, TargetGameEvent returns null.
    DominoTilePlayGameEventSO* gameEvent = nullptr;
    DominoTilePlayEvent callBack;
    TypedGameEventSO<DominoTilePlay>* TargetGameEvent() const override { return gameEvent; }
    // Returns a reference, so the base reaches this very list and not a copy; it is valid only as
    // long as the listener lives.
    const engine::CallbackList<DominoTilePlay>& ListenerCallback() const override { return callBack; }
};

// The payload is a pointer, so callbacks share the team object.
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
