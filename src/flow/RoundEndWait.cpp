/*
 * Runs the pause between rounds as a cycle of phases: Idle, Waiting, Holding and back to Idle. The
 * timer or EndWaitNow, whichever comes first, leads to EndWait, which announces the round's end.
 * The next round is announced only once the table is uncovered.
 */
#include "flow/RoundEndWait.h"

#include "model/TableCoverSO.h"
#include "platform/engine/TypeRegistry.h"

void RoundEndWait::BeginWait() {
    if (phase != Phase::Idle) return;
    phase = Phase::Waiting;
    timer = StartRoutine(WaitForTime());
}

void RoundEndWait::EndWaitNow() {
    if (phase != Phase::Waiting) return;
    // Otherwise the timer would run out later and end the same wait a second time.
    StopRoutine(timer);
    EndWait();
}

engine::Routine RoundEndWait::WaitForTime() {
    const double seconds = waitSeconds.Value();
    if (tableCover)
        co_await engine::WaitForClockSeconds{tableCover->Clock(), seconds};
    else
        co_await engine::WaitForSeconds{seconds};
    EndWait();
}

void RoundEndWait::EndWait() {
    // Set before the listeners run, so BeginWait and EndWaitNow called from onRoundOver do
    // nothing.
    phase = Phase::Holding;
    timer = {};
    onRoundOver.Invoke();
    // Tested after onRoundOver, so a cover put up by its listeners also holds back the next round.
    if (Covered()) {
        StartRoutine(WaitForUncoveredTable());
        return;
    }
    phase = Phase::Idle;
    onNextRoundReady.Invoke();
}

engine::Routine RoundEndWait::WaitForUncoveredTable() {
    while (Covered()) co_await engine::WaitForNextFrame{};
    // Idle comes before the call, so a listener can already begin a new wait.
    phase = Phase::Idle;
    onNextRoundReady.Invoke();
}

bool RoundEndWait::Covered() const { return tableCover != nullptr && tableCover->IsCovered(); }

void RoundEndWait::Register(engine::TypeRegistry& registry) {
    using Self = RoundEndWait;
    registry.Component<Self>("RoundEndWait")
        .Field("waitSeconds", &Self::waitSeconds)
        .Field("tableCover", &Self::tableCover)
        .Event("onRoundOver", &Self::onRoundOver)
        .Event("onNextRoundReady", &Self::onNextRoundReady)
        .Operation("BeginWait", &Self::BeginWait)
        .Operation("EndWaitNow", &Self::EndWaitNow);
}
