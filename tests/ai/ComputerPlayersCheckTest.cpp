/*
 * Feeds the check small pieces of configuration that load but cannot work as computer players, and
 * looks for the error each one should cause. Most cases run in memory on top of the shared table
 * document. The last test puts a broken asset into a copy of the real configuration and runs the
 * program, to see that the same check stops it before it plays.
 */
#include "ai/ComputerPlayersCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ai/AiFixture.h"
#include "support/RunProgram.h"

namespace {
// Takes the inside of an "assets" list, so a case can pass several assets separated by commas.
// They load beside the shared table, which is why cases can refer to "@seat0" or "@remain". Each
// error becomes one line, and a setup without errors gives an empty string.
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
        // A fragment to find anywhere in the output, usually starting at the path of the field at
        // fault.
        const char* error;  // "" for none
    };
    // A piece often breaks more than one rule. The expert cases about samples, policy or
    // evaluation also lack a roundRecord, which is an error of its own, yet they look for their
    // own field's message; so one error must not hide the others. The "four different seats" case
    // repeats seat 1 as both opponents.
    const Case cases[] = {
        {R"({"id": "fine", "type": "PlaySinglePlayableTileActionSO", "playerMemoryAnalizerSO": "@analyser"})", ""},
        {R"({"id": "a", "type": "PlayTopNumberOnSuggestedSideActionSO"})",
         "/playerMemoryAnalizerSO: asset \"a\" (play action): needs a reference"},
        {R"({"id": "a", "type": "TryToLockGameActionSO", "playedDominoesOnTable": "@tableSet"})",
         "/completeDominoesSet: asset \"a\" (play action)"},
        {R"({"id": "d", "type": "TeamLeadStateDecisionSO"})", "/leadObserver: asset \"d\" (state decision)"},
        {R"({"id": "b", "type": "AIBrainSO", "tableSides": ["@side0"]})",
         "/tableSides: asset \"b\" (AIBrainSO): needs the two open ends"},
        {R"({"id": "s", "type": "AITurnPlayStrategySO"})", "/strategyAITurnProcessor"},
        {R"({"id": "d", "type": "GameLeadStateDecisionSO", "leadObserver": "@leadObserver"},
            {"id": "st", "type": "PlayerStateSO", "transitions": [{"decision": "@d", "trueState": "@st"}]})",
         "/transitions/0: asset \"st\" (PlayerStateSO): needs a decision, a trueState and a falseState"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat1",
            "remainInStateState": "@remain", "leadObserver": "@leadObserver"})",
         "four different seats"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat3",
            "leadObserver": "@leadObserver"})",
         "/remainInStateState: asset \"m\" (SeatedPlayerMemorySO)"},
        {R"({"id": "m", "type": "SeatedPlayerMemorySO", "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
            "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat3",
            "remainInStateState": "@remain", "stateMachineCurrentState": "@remain",
            "leadObserver": "@leadObserver"})",
         "/stateMachineCurrentState: asset \"m\" (SeatedPlayerMemorySO): the starting state must not be the remain "
         "marker"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "samples": 48})",
         "/roundRecord: asset \"x\" (ExpertTurnPlayStrategySO)"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "samples": 0})",
         "/samples: asset \"x\" (ExpertTurnPlayStrategySO): must be from 1 to 100000"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "playoutPolicy": "smart"})",
         "/playoutPolicy: asset \"x\" (ExpertTurnPlayStrategySO): must be \"heuristic\", \"informed\" or \"random\""},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "evaluation": "vibes"})",
         "/evaluation: asset \"x\" (ExpertTurnPlayStrategySO): must be \"match\" or \"points\""},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "keepAfterHalf": 20})", "/keepAfterHalf"},
        {R"({"id": "x", "type": "ExpertTurnPlayStrategySO", "timeBudgetMicroseconds": -5})", "/timeBudgetMicroseconds"},
        {R"({"id": "r", "type": "PublicRoundRecordSO", "seats": ["@seat0"]})",
         "/turnOrderRecord: asset \"r\" (PublicRoundRecordSO)"},
    };
    for (const Case& c : cases) {
        const std::string errors = ErrorsOf(c.assets);
        // Searching for an empty fragment would succeed in any text, so the case without an error
        // compares the whole output instead.
        if (std::string(c.error).empty())
            EXPECT_EQ(errors, "") << c.assets;
        else
            EXPECT_NE(errors.find(c.error), std::string::npos) << c.assets << "\n" << errors;
    }
}

TEST(CheckComputerPlayers, ABrokenComputerPlayerStopsTheProgramWithExitTwo) {
    const std::string dir = ::testing::TempDir() + "dominoes-ai-check";
    // Clears what an interrupted run may have left, since copying onto existing files without an
    // overwrite option is an error.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(DOMINOES_CONFIG_DIR, dir, std::filesystem::copy_options::recursive);
    // Written after the copy, which supplies the ai folder. The stream is a temporary, so the file
    // is flushed and closed at the end of this statement, before the program reads it. The
    // transition has a decision and a trueState but no falseState.
    std::ofstream(dir + "/ai/broken.json") << R"({"format": 1, "assets": [{"id": "broken", "type": "PlayerStateSO",
              "transitions": [{"decision": "@aiIsTeamLead", "trueState": "@broken"}]}]})";
    const ProgramRun r = RunDominoes("--config " + dir + " arena --matches 1");
    // The status is checked along with the text, because scripts that start the program see only
    // the status.
    EXPECT_EQ(r.status, 2);
    // The message must lead to the mistake: the file's path inside the configuration folder, then
    // the asset's index, then the transition's index.
    EXPECT_NE(r.output.find("ai/broken.json: /assets/0/transitions/0: asset \"broken\" (PlayerStateSO): needs"),
              std::string::npos)
        << r.output;
    std::filesystem::remove_all(dir);
}
