/*
 * Judges the table after a turn in a fixed order: an empty hand ends the round, otherwise a
 * fitting tile in some hand lets it continue, otherwise it is locked. The stored move serves only
 * to tell a capicua from a plain end. Both kinds of ending write the winner into the shared
 * container first, so listeners can read it there.
 */
#include "flow/RoundEndChecker.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>

void RoundEndChecker::receiveTurnPlayDecisionToStore(TurnPlayDecision turnPlayDecision) {
    storedLastPlay = turnPlayDecision;
}

void RoundEndChecker::checkForRoundEnd() {
    // Empty hands are looked for first: the other hands may still hold a fitting tile, and asking
    // that first would carry a finished round on.
    for (const DominoesRuntimeSetSO* hand : playerHands) {
        if (hand->ItemsCount() == 0) {
            ProcessNormalEnd();
            return;
        }
    }
    if (SomeHandCanPlay())
        onRoundWillNormallyContinue.Invoke();
    else
        ProcessLockedEnd();
}

bool RoundEndChecker::SomeHandCanPlay() const {
    // Once the line has a tile every end shows a pip number, and a tile fits
    // an end exactly when it carries that number: one pass over the hands
    // asks for all ends at once.
    uint64_t endNumbers = 0;
    for (const TableSideEnumSO* side : tableSides) {
        const int number = side->tableSideValue.Value();
        // Such a number has no bit in the set, and shifting by it would be undefined, so a single
        // end of this kind sends the whole question to the slower search.
        if (number < 0 || number > 63) return SomeHandFitsEndByEnd();
        // Ends showing 3 and 5 give 8 + 32 = 40. A 5-2 tile then fits, since bit 5 is set, while a
        // 2-4 finds both its bits clear.
        endNumbers |= uint64_t{1} << number;
    }
    const auto carries = [endNumbers](int number) {
        // The range test comes first so that an out-of-range tile number never reaches the shift.
        return number >= 0 && number <= 63 && (endNumbers >> number & 1) != 0;
    };
    for (const DominoesRuntimeSetSO* hand : playerHands)
        for (const DominoTileValues* tile : hand->items)
            if (carries(tile->firstValue.Value()) || carries(tile->secondValue.Value())) return true;
    // Also reached when no ends or no hands are listed; checkForRoundEnd then treats the round as
    // locked.
    return false;
}

bool RoundEndChecker::SomeHandFitsEndByEnd() const {
    // The general question, wildcard ends included.
    for (const TableSideEnumSO* side : tableSides) {
        const int number = side->tableSideValue.Value();
        for (const DominoesRuntimeSetSO* hand : playerHands)
            for (const DominoTileValues* tile : hand->items)
                if (tile->hasValue(number)) return true;
    }
    return false;
}

void RoundEndChecker::ProcessNormalEnd() {
    // The seat at turn is taken as the winner without asking whose hand is empty, so the check
    // must run before the turn moves on.
    PlayerSeatEnumSO* winner = turnOrderRecord->currentTurnPlayer;
    roundEndInformationContainer->roundWinnerPlayerSeat = winner;
    roundEndInformationContainer->roundWinningTeam = TeamOf(winner);

    const TableSideEnumSO* playedSide = storedLastPlay.TableSide();
    const DominoTileValues* lastTile = storedLastPlay.DominoTile();
    const TableSideEnumSO* otherSide = nullptr;
    // The first listed end that is not the played one; with two ends this is the opposite end.
    for (const TableSideEnumSO* side : tableSides) {
        if (side != playedSide) {
            otherSide = side;
            break;
        }
    }
    // Without a stored move or a second end there is nothing to compare: a
    // plain end rather than a read through a null move.
    if (!lastTile || !playedSide || !otherSide || lastTile->isDouble()) {
        onRoundNormallyEnded.Invoke();
        return;
    }
    // Relies on the ends already showing the placed move. With ends 2 and 5, a 5-2 laid on the 5
    // leaves 2 and 2, a capicua; a 5-3 leaves 2 and 3, a plain end.
    if (playedSide->tableSideValue.Value() == otherSide->tableSideValue.Value())
        onRoundEndedWithCapicua.Invoke();
    else
        onRoundNormallyEnded.Invoke();
}

void RoundEndChecker::ProcessLockedEnd() {
    PlayerSeatEnumSO* winner = LockedRoundWinner();
    roundEndInformationContainer->roundWinnerPlayerSeat = winner;
    roundEndInformationContainer->roundWinningTeam = TeamOf(winner);
    onRoundWasLocked.Invoke();
}

// Compares just the seat at turn and the one after it, not the whole table.
PlayerSeatEnumSO* RoundEndChecker::LockedRoundWinner() const {
    PlayerSeatEnumSO* current = turnOrderRecord->currentTurnPlayer;
    PlayerSeatEnumSO* next = turnOrderRecord->GetNextPlayerOnTurnAfterCurrentTurnPlayer();
    if (!next) return current;  // the turn record has logged the broken order
    const int currentTotal = current->referenceDominoesHand->GetCurrentSetTotalScore();
    const int nextTotal = next->referenceDominoesHand->GetCurrentSetTotalScore();
    // The strict comparison gives a tie to the seat at turn: 12 against 12 keeps it, while 11 for
    // the next seat against 12 makes the next seat win.
    return nextTotal < currentTotal ? next : current;
}

PlayerTeamEnumSO* RoundEndChecker::TeamOf(const PlayerSeatEnumSO* seat) const {
    for (PlayerTeamEnumSO* team : playerTeams)
        if (team->TeamMembersContainSeat(seat)) return team;
    // A seat of no team yields null, which RoundEndScoreSet::AddRoundEndScoreToTeam takes as a
    // round that scores nothing.
    return nullptr;
}

void RoundEndChecker::Register(engine::TypeRegistry& registry) {
    using Self = RoundEndChecker;
    registry.Component<Self>("RoundEndChecker")
        .Field("roundEndInformationContainer", &Self::roundEndInformationContainer)
        .Required()
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Required()
        .Field("playerTeams", &Self::playerTeams)
        .Field("tableSides", &Self::tableSides)
        .Field("playerHands", &Self::playerHands)
        .Event("onRoundNormallyEnded", &Self::onRoundNormallyEnded)
        .Event("onRoundWasLocked", &Self::onRoundWasLocked)
        .Event("onRoundEndedWithCapicua", &Self::onRoundEndedWithCapicua)
        .Event("onRoundWillNormallyContinue", &Self::onRoundWillNormallyContinue)
        .Operation("receiveTurnPlayDecisionToStore", &Self::receiveTurnPlayDecisionToStore)
        .Operation("checkForRoundEnd", &Self::checkForRoundEnd);
}
