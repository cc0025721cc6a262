#pragma once

#include <vector>

#include "model/TurnPlayDecision.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class PlayerSeatEnumSO;
class PlayerTeamEnumSO;
class RoundEndInformationContainerSO;
class TableSideEnumSO;
class TurnOrderRecordSO;

// Decides after every turn whether the round goes on or how it ended (a seat
// went out, with or without a capicua, or no hand can play), writing the
// winner seat and team before exactly one of the four lists is invoked.
class RoundEndChecker : public engine::Component {
public:
    engine::CallbackList<> onRoundNormallyEnded;
    engine::CallbackList<> onRoundWasLocked;
    engine::CallbackList<> onRoundEndedWithCapicua;
    engine::CallbackList<> onRoundWillNormallyContinue;

    // Keeps the move of the turn; must receive every move before its turn end.
    void receiveTurnPlayDecisionToStore(TurnPlayDecision turnPlayDecision);
    // Run once per turn end, after the move was placed and left the hand.
    void checkForRoundEnd();

    const TurnPlayDecision& StoredLastPlay() const { return storedLastPlay; }

    static void Register(engine::TypeRegistry& registry);

private:
    // Whether a tile of some hand fits some end.
    bool SomeHandCanPlay() const;
    bool SomeHandFitsEndByEnd() const;
    void ProcessNormalEnd();
    void ProcessLockedEnd();
    PlayerSeatEnumSO* LockedRoundWinner() const;
    PlayerTeamEnumSO* TeamOf(const PlayerSeatEnumSO* seat) const;

    RoundEndInformationContainerSO* roundEndInformationContainer = nullptr;
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    // Searched in list order for the winner's team.
    std::vector<PlayerTeamEnumSO*> playerTeams;
    std::vector<TableSideEnumSO*> tableSides;
    std::vector<DominoesRuntimeSetSO*> playerHands;
    // The last move received; none until the round's first play.
    TurnPlayDecision storedLastPlay;
};
