#pragma once

#include <vector>

#include "model/PlayerSeatItem.h"
#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"

class RoundEndInformationContainerSO;

// Starts a round's opening turn: in the match's first round the seat holding
// the double six, in later rounds the previous round's winner. The flags live
// in shared variables; this asset only clears them, after the raise returns,
// so listeners of the opening turn-start still see them set.
class FirstTurnPlayDesignatorSO : public engine::DataAsset {
public:
    engine::CallbackList<> onWillAssingPlayerForFirstTurnOfTheMatch;
    engine::CallbackList<> onWillAssingPlayerForFirstTurnOfTheRound;

    // Raises the opening seat's turn-start channel if an opening is due.
    void RaiseEventForFirstPlayerTurn();

    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference isFirstTurnOfMatch;
    BoolReference isFirstTurnOfRound;
    RoundEndInformationContainerSO* roundEndInformationContainer = nullptr;
    // Searched in array order.
    std::vector<PlayerSeatItem> playerSeatItems;
};
