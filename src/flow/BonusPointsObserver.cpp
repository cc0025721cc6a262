/*
 * Tracks the opening turns of a round with three flags and runs of passes with a counter, and pays
 * bonuses through the score manager. Each play or pass uses up at most one flag, in order, so the
 * flags tell which turn is being reported. A turn must be announced with PlayerStartedTurn before
 * its play is reported, because the play is credited to the seat announced last.
 */
#include "flow/BonusPointsObserver.h"

#include "flow/ScoreManagerSO.h"
#include "model/GameLimits.h"
#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/TypeRegistry.h"

// The pass count and the last player are left alone here; the round's first play sets both.
void BonusPointsObserver::ConfigureForFirstTurn() {
    isObservingForFirstTurnPassBonus = false;
    isFirstTurnOfRound = true;
    isSecondTurnOfRound = true;
    isThirdTurnOfRound = true;
}

void BonusPointsObserver::PlayerStartedTurn(PlayerSeatEnumSO* player) { currentObservingPlayer = player; }

void BonusPointsObserver::PlayerPlayedTurn() {
    // The else-if chain spends one flag per play. If the second turn is a play, the observing flag
    // stays false and the third turn pays nothing.
    if (isFirstTurnOfRound) {
        isFirstTurnOfRound = false;
    } else if (isSecondTurnOfRound) {
        isSecondTurnOfRound = false;
    } else if (isThirdTurnOfRound) {
        if (isObservingForFirstTurnPassBonus) {
            isObservingForFirstTurnPassBonus = false;
            // lastPlayerThatPlayed is still the opener here.
            GrantBonus(firstTurnPassBonusPointsAmount.Value(), onFirstTurnPassBonusGranted);
        }
        isThirdTurnOfRound = false;
    }
    successiveForcedPassCount = 0;
    // Must follow the grant above, which pays the seat stored from the previous play.
    lastPlayerThatPlayed = currentObservingPlayer;
}

void BonusPointsObserver::PlayerForcedToPassTurn() {
    ++successiveForcedPassCount;
    // A pass on the second turn arms the opening bonus; a pass on the third disarms it. Opener
    // plays, next seat passes, third seat plays: the bonus is paid on that third turn.
    if (isSecondTurnOfRound) {
        isObservingForFirstTurnPassBonus = true;
        isSecondTurnOfRound = false;
    } else if (isThirdTurnOfRound) {
        isObservingForFirstTurnPassBonus = false;
        isThirdTurnOfRound = false;
    }
    // Only a play resets the count. After one play and passes by the three other seats it reaches
    // 3, and the seat that made the play is credited.
    if (successiveForcedPassCount >= 3) GrantBonus(roundPassBonusPointsAmount.Value(), onRoundPassBonusGranted);
}

// Relies on the closing play having been reported already, so that lastPlayerThatPlayed is the
// seat that ended the round.
void BonusPointsObserver::ReceivedRoundEndedOnCapicuaSignal() {
    GrantBonus(capicuaBonusPointsAmount.Value(), onCapicuaBonusGranted);
}

void BonusPointsObserver::GrantBonus(int points, const engine::CallbackList<>& granted) {
    // A refused team gets neither the points nor the event. Otherwise the score is added first,
    // then listeners are told.
    if (!scoreManager->CheckForBonusPointsApplicableToTeam(lastPlayerThatPlayed)) return;
    scoreManager->AddScoreToTeam(lastPlayerThatPlayed, points);
    granted.Invoke();
}

void BonusPointsObserver::Register(engine::TypeRegistry& registry) {
    using Self = BonusPointsObserver;
    // scoreManager is required because GrantBonus uses it without a null test.
    registry.Component<Self>("BonusPointsObserver")
        .Field("scoreManager", &Self::scoreManager)
        .Required()
        .Field("firstTurnPassBonusPointsAmount", &Self::firstTurnPassBonusPointsAmount, kPoints)
        .Field("roundPassBonusPointsAmount", &Self::roundPassBonusPointsAmount, kPoints)
        .Field("capicuaBonusPointsAmount", &Self::capicuaBonusPointsAmount, kPoints)
        .Event("onFirstTurnPassBonusGranted", &Self::onFirstTurnPassBonusGranted)
        .Event("onRoundPassBonusGranted", &Self::onRoundPassBonusGranted)
        .Event("onCapicuaBonusGranted", &Self::onCapicuaBonusGranted)
        .Operation("ConfigureForFirstTurn", &Self::ConfigureForFirstTurn)
        .Operation("PlayerStartedTurn", &Self::PlayerStartedTurn)
        .Operation("PlayerPlayedTurn", &Self::PlayerPlayedTurn)
        .Operation("PlayerForcedToPassTurn", &Self::PlayerForcedToPassTurn)
        .Operation("ReceivedRoundEndedOnCapicuaSignal", &Self::ReceivedRoundEndedOnCapicuaSignal);
}
