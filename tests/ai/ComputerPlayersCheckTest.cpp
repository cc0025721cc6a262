#include "ai/ComputerPlayersCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ai/AiFixture.h"
#include "support/RunProgram.h"

namespace {
std::string ErrorsOf(const std::string& assets) {
    AiTable t({R"({"format": 1, "assets": [)" + assets + "]}"});
    std::string text;
    for (const auto& e : CheckComputerPlayers(*t.world)) text += e.ToString() + "\n";
    return text;
}
}  // namespace

TEST(CheckComputerPlayers, ReportsWhatTheLoaderCannotSee) {
    struct Case {
        const char* assets;
        const char* error;  // "" for none
    };
    const Case cases[] = {
        {R"({"id": "fine", "type": "PlaySinglePlayableTileActionSO", "playerMemoryAnalizerSO": "@analyser"})", ""},
        {R"({"id": "a", "type": "PlayTopNumberOnSuggestedSideActionSO"})",
         "asset \"a\" (play action): /playerMemoryAnalizerSO: needs a reference"},
        {R"({"id": "a", "type": "TryToLockGameActionSO", "playedDominoesOnTable": "@tableSet"})",
         "asset \"a\" (play action): /completeDominoesSet"},
        {R"({"id": "d", "type": "TeamLeadStateDecisionSO"})", "asset \"d\" (state decision): /leadObserver"},
        {R"({"id": "b", "type": "AIBrainSO", "tableSides": ["@side0"]})", "asset \"b\" (AIBrainSO): /tableSides: needs the two open ends"},
        {R"({"id": "s", "type": "AITurnPlayStrategySO"})", "/strategyAITurnProcessor"},
        {R"({"id": "d", "type": "GameLeadStateDecisionSO", "leadObserver": "@leadObserver"},
            {"id": "st", "type": "PlayerStateSO", "transitions": [{"decision": "@d", "trueState": "@st"}]})",
         "asset \"st\" (PlayerStateSO): /transitions/0: needs a decision, a trueState and a falseState"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat1",
            "remainInStateState": "@remain", "leadObserver": "@leadObserver"})",
         "four different seats"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat3",
            "leadObserver": "@leadObserver"})",
         "asset \"m\" (SeatedPlayerMemorySO): /remainInStateState"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat3",
            "remainInStateState": "@remain", "stateMachineCurrentState": "@remain",
            "leadObserver": "@leadObserver"})",
         "/stateMachineCurrentState: the starting state must not be the remain marker"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "samples": 48})", "asset \"x\" (ExpertTurnPlayStrategySO): /roundRecord"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "samples": 0})", "/samples: must be from 1 to 100000"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "playoutPolicy": "smart"})",
         "/playoutPolicy: must be \"heuristic\", \"informed\" or \"random\""},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "evaluation": "vibes"})", "/evaluation: must be \"match\" or \"points\""},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "keepAfterHalf": 20})", "/keepAfterHalf"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "timeBudgetMicroseconds": -5})", "/timeBudgetMicroseconds"},
        {R"({"id": "r", "type": "PublicRoundRecordSO", "seats": ["@seat0"]})", "asset \"r\" (PublicRoundRecordSO): /turnOrderRecord"},
    };
    for (const Case& c : cases) {
        const std::string errors = ErrorsOf(c.assets);
        if (std::string(c.error).empty())
            EXPECT_EQ(errors, "") << c.assets;
        else
            EXPECT_NE(errors.find(c.error), std::string::npos) << c.assets << "\n" << errors;
    }
}

TEST(CheckComputerPlayers, ABrokenComputerPlayerStopsTheProgramWithExitTwo) {
    const std::string dir = ::testing::TempDir() + "dominoes-ai-check";
    std::filesystem::remove_all(dir);
    std::filesystem::copy(DOMINOES_CONFIG_DIR, dir, std::filesystem::copy_options::recursive);
    std::ofstream(dir + "/ai/broken.json")
        << R"({"format": 1, "assets": [{"id": "broken", "type": "PlayerStateSO",
              "transitions": [{"decision": "@aiIsTeamLead", "trueState": "@broken"}]}]})";
    const ProgramRun r = RunDominoes("--config " + dir + " arena --matches 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("asset \"broken\" (PlayerStateSO): /transitions/0"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}
