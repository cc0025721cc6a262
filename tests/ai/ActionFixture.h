/*
 * Builds a table that holds the play actions and runs one of them by name. ActionsJson writes the
 * asset document, wiring in the references each action needs, and ActionTable passes it to AiTable
 * together with the seed. Act then looks an action up, lets it decide one turn and returns the
 * decision as text for a test to compare.
 */
#pragma once

// Every play action of the computer player as a configured asset whose id is
// its class name, on the test table of AiFixture.h.

#include <string>

#include "ai/AiFixture.h"
#include "ai/StateActionSO.h"
#include "ai/TurnDecisionContext.h"

inline std::string ActionsJson() {
    // Actions are grouped by the fields they need: these take a playerMemoryAnalizerSO, those in
    // plain take none, and those with other references are written out in the literal further
    // down.
    const char* withAnalyser[] = {"PlayFirstThingOnSuggestedSideActionSO",
                                  "PlaySinglePlayableTileActionSO",
                                  "PlayFromTilesWithLastNumberOnSuggestedSideActionSO",
                                  "PlayFromTilesWithLastNumberOnDiscouragedSideActionSO",
                                  "PlayTopNumberOnSuggestedSideActionSO",
                                  "PlayTopNumberOnDiscouragedSideActionSO",
                                  "PlaySecondNumberOnSuggestedSideActionSO",
                                  "PlaySecondNumberOnDiscouragedSideActionSO",
                                  "PlayThirdNumberOnSuggestedSideActionSO",
                                  "PlayThirdNumberOnDiscouragedSideActionSO",
                                  "PlayPartnerTopNumberOnSuggestedSideActionSO",
                                  "PlayPartnerTopNumberOnDiscouragedSideActionSO",
                                  "PlayPartnerSecondNumberOnSuggestedSideActionSO",
                                  "PlayPartnerSecondNumberOnDiscouragedSideActionSO",
                                  "PlayPartnerThirdNumberOnSuggestedSideActionSO",
                                  "PlayPartnerThirdNumberOnDiscouragedSideActionSO",
                                  "PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO",
                                  "PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO",
                                  "PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO",
                                  "PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO",
                                  "PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO",
                                  "PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO"};
    const char* plain[] = {"PlayFirstThingActionSO", "PlayDoubleKeepingUniquesActionSO",
                           "PlayToForceARoundPassActionSO", "PlayToForcePassNextPlayerActionSO",
                           "PlayToForcePassNextPlayerKeepingUniquesActionSO"};
    std::string json = R"({"format": 1, "assets": [)";
    // Every generated entry ends in a comma, which is valid JSON only because the literal after
    // the loops adds further entries before closing the array.
    for (const char* name : withAnalyser)
        json += std::string(R"({"id": ")") + name + R"(", "type": ")" + name +
                R"(", "playerMemoryAnalizerSO": "@analyser"},)";
    for (const char* name : plain) json += std::string(R"({"id": ")") + name + R"(", "type": ")" + name + R"("},)";
    // Field names must stay exactly as spelled: the match action has FirsTurnOfMatchIndicator, the
    // round action FirstTurnOfRoundIndicator, and both point at @isFirstTurn. The @ targets are
    // not declared in this document, so the table must supply them.
    json += R"(
      {"id": "PlayFirstTurnOfTheMatchActionSO", "type": "PlayFirstTurnOfTheMatchActionSO", "FirsTurnOfMatchIndicator": "@isFirstTurn"},
      {"id": "PlayFirstTurnOfTheRoundActionSO", "type": "PlayFirstTurnOfTheRoundActionSO", "FirstTurnOfRoundIndicator": "@isFirstTurn"},
      {"id": "PlayDoubleBeforeGettingItKilledActionSO", "type": "PlayDoubleBeforeGettingItKilledActionSO", "playedDominoesOnTable": "@tableSet"},
      {"id": "TryToLockGameActionSO", "type": "TryToLockGameActionSO", "playedDominoesOnTable": "@tableSet",
       "completeDominoesSet": "@fullSet", "PlayersCount": "@playersCount"}
    ]})";
    return json;
}

struct ActionTable : AiTable {
    explicit ActionTable(uint64_t seed = 1) : AiTable({ActionsJson()}, seed) {}
    // The action's decision for seat 0's hand and the two ends, as "5-2@0".
    std::string Act(const std::string& action) {
        auto* a = world->Asset<StateActionSO>(action);
        // EXPECT_NE records the failure but carries on, and ASSERT cannot be used in a function
        // that returns a string, so the next line leaves before the null pointer is used.
        EXPECT_NE(a, nullptr) << action;
        if (!a) return "missing";
        // Fresh for each call, so nothing that one decision leaves in the room can reach the next.
        TurnDecisionRoom room;
        TurnDecisionContext turn(*hand[0], ends, *memory, room);
        return Describe(*this, a->Act(turn));
    }
};
