#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class TableCoverSO;

// The one path from a round's end to the next deal. BeginWait starts the
// round-end wait; it ends when waitSeconds have run out or when the player
// asks to go on (EndWaitNow), whichever comes first, and the other is then
// ignored. onRoundOver follows once (what waits between rounds, an advert,
// hooks in there and may cover the table); onNextRoundReady follows as soon
// as the table is not covered, and the component is ready for the next round.
// With a table cover, the wait stands still while a screen covers the table.
class RoundEndWait : public engine::Component {
public:
    FloatReference waitSeconds;
    TableCoverSO* tableCover = nullptr;  // optional
    engine::CallbackList<> onRoundOver;
    engine::CallbackList<> onNextRoundReady;

    // At a round's end that does not end the match; ignored while a round's
    // wait is already under way.
    void BeginWait();
    // The player's "Next round": ends the wait at once; ignored unless waiting.
    void EndWaitNow();

    bool Waiting() const { return phase == Phase::Waiting; }

    static void Register(engine::TypeRegistry& registry);

private:
    enum class Phase { Idle, Waiting, Holding };

    engine::Routine WaitForTime();
    engine::Routine WaitForUncoveredTable();
    void EndWait();
    bool Covered() const;

    Phase phase = Phase::Idle;
    engine::RoutineHandle timer;
};
