/*
 * Chooses between two events by comparing the pips in the hands of the current turn player and the
 * seat after it, together with the stored round winner. It works out no winner itself, so the
 * winner must be stored before the call, and the turn must still stand at the locking seat.
 */
#include "ui/LockedGameReasonEvents.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// A missing seat or hand counts as 0 pips.
int Pips(const PlayerSeatEnumSO* seat) {
    return seat && seat->referenceDominoesHand ? seat->referenceDominoesHand->GetCurrentSetTotalScore() : 0;
}

}  // namespace

void LockedGameReasonEvents::FireEventForLockReason() {
    if (!turnOrderRecord || !roundEndInformation) return;
    const PlayerSeatEnumSO* locking = turnOrderRecord->currentTurnPlayer;
    const PlayerSeatEnumSO* next = turnOrderRecord->GetNextPlayerOnTurnAfterCurrentTurnPlayer();
    // Both conditions are needed: 12 pips against 12 with the locking seat as winner is a kept
    // tie, while 9 against 12 raises the other event.
    if (Pips(locking) == Pips(next) && roundEndInformation->roundWinnerPlayerSeat == locking)
        onTieKeptByLockingSeat.Invoke();
    else
        onWinnerHadFewerPips.Invoke();
}

void LockedGameReasonEvents::Register(engine::TypeRegistry& registry) {
    using Self = LockedGameReasonEvents;
    registry.Component<Self>("LockedGameReasonEvents")
        .Field("roundEndInformation", &Self::roundEndInformation)
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Event("onWinnerHadFewerPips", &Self::onWinnerHadFewerPips)
        .Event("onTieKeptByLockingSeat", &Self::onTieKeptByLockingSeat)
        .Operation("FireEventForLockReason", &Self::FireEventForLockReason);
}
