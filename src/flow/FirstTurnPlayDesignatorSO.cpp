/*
 * Chooses who opens a round and raises that seat's turn-start event. Two shared flags select the
 * rule, with the match flag tested first; when neither is set the call does nothing. A flag stays
 * set if its search finds no seat, so a later call tries again.
 */
#include "flow/FirstTurnPlayDesignatorSO.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "platform/engine/TypeRegistry.h"

void FirstTurnPlayDesignatorSO::RaiseEventForFirstPlayerTurn() {
    if (isFirstTurnOfMatch.Value()) {
        // Cleared before the search, so that a call after this opening does not start the same
        // round again through the second branch.
        isFirstTurnOfRound.SetValue(false);
        onWillAssingPlayerForFirstTurnOfTheMatch.Invoke();
        for (const PlayerSeatItem& item : playerSeatItems) {
            if (!item.playerHand->SetContainsDominoWithValues(6, 6)) continue;
            item.playerTurnStartEvent->Raise();
            isFirstTurnOfMatch.SetValue(false);
            return;
        }
        // No hand holds the double six: no turn starts and the match flag stays true.
        return;
    }
    if (isFirstTurnOfRound.Value()) {
        onWillAssingPlayerForFirstTurnOfTheRound.Invoke();
        for (const PlayerSeatItem& item : playerSeatItems) {
            // Seats are compared by pointer, so the container must already hold the last winner's
            // own seat asset.
            if (item.playerSeat != roundEndInformationContainer->roundWinnerPlayerSeat) continue;
            item.playerTurnStartEvent->Raise();
            isFirstTurnOfRound.SetValue(false);
            return;
        }
    }
}

void FirstTurnPlayDesignatorSO::Register(engine::TypeRegistry& registry) {
    using Self = FirstTurnPlayDesignatorSO;
    registry.Asset<Self>("FirstTurnPlayDesignatorSO")
        .Field("isFirstTurnOfMatch", &Self::isFirstTurnOfMatch)
        .Field("isFirstTurnOfRound", &Self::isFirstTurnOfRound)
        .Field("roundEndInformationContainer", &Self::roundEndInformationContainer)
        .Required()
        .Field("playerSeatItems", &Self::playerSeatItems)
        .Event("onWillAssingPlayerForFirstTurnOfTheMatch", &Self::onWillAssingPlayerForFirstTurnOfTheMatch)
        .Event("onWillAssingPlayerForFirstTurnOfTheRound", &Self::onWillAssingPlayerForFirstTurnOfTheRound)
        .Operation("RaiseEventForFirstPlayerTurn", &Self::RaiseEventForFirstPlayerTurn);
}
