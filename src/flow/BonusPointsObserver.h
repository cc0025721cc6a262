#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;
class ScoreManagerSO;

// Follows a round's turns and grants its bonuses: the opening pass (the seat
// after the opener passes and the third turn is a play), the all-pass (three
// passes in a row after a play) and the capicua. Each goes to the team of the
// seat that played last, if that team is still below the bonus limit.
class BonusPointsObserver : public engine::Component {
public:
    engine::CallbackList<> onFirstTurnPassBonusGranted;
    engine::CallbackList<> onRoundPassBonusGranted;
    engine::CallbackList<> onCapicuaBonusGranted;

    // Once per round, before its first turn.
    void ConfigureForFirstTurn();
    void PlayerStartedTurn(PlayerSeatEnumSO* player);
    // After every play, before that turn's end is tested.
    void PlayerPlayedTurn();
    void PlayerForcedToPassTurn();
    void ReceivedRoundEndedOnCapicuaSignal();

    static void Register(engine::TypeRegistry& registry);

private:
    void GrantBonus(int points, const engine::CallbackList<>& granted);

    ScoreManagerSO* scoreManager = nullptr;
    IntReference firstTurnPassBonusPointsAmount;
    IntReference roundPassBonusPointsAmount;
    IntReference capicuaBonusPointsAmount;

    // Run-time state of the round; a new observer has all flags false.
    PlayerSeatEnumSO* currentObservingPlayer = nullptr;
    PlayerSeatEnumSO* lastPlayerThatPlayed = nullptr;
    int successiveForcedPassCount = 0;
    bool isObservingForFirstTurnPassBonus = false;
    bool isFirstTurnOfRound = false;
    bool isSecondTurnOfRound = false;
    bool isThirdTurnOfRound = false;
};
