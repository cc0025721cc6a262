// The stored match choices in headless runs, and the options over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace {

// Gives each test an empty data folder of its own, removed before and after, so that no choice
// stored by one test changes the matches of another.
class MatchChoicesProgram : public ::testing::Test {
protected:
    void SetUp() override {
        data = TempPath("choices-data");
        std::filesystem::remove_all(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    // The result line of a seed-4 match with these options and the data folder.
    std::string Match(const std::string& options) {
        const ProgramRun r = RunDominoes("--headless --seed 4 --data-dir " + data.string() + " " + options);
        EXPECT_EQ(r.status, 0) << r.output;
        // Anything printed before the result, such as a message about the choices, is cut off.
        // Without a result line the whole output is returned, so a failed comparison shows what
        // happened.
        const size_t at = r.output.find("Team ");
        return at == std::string::npos ? r.output : r.output.substr(at);
    }
    void Set(const std::string& change) {
        // A failed assertion here leaves only this helper; the test that called it goes on and is
        // still marked as failed.
        ASSERT_EQ(RunDominoes("settings --data-dir " + data.string() + " set " + change).status, 0) << change;
    }
    std::filesystem::path data;
};

}  // namespace

TEST_F(MatchChoicesProgram, StoredChoicesPlayTheMatchAndOptionsOverrideThemForOneRun) {
    const std::string configured = Match("");
    const std::string easyOpponents = Match("--team-b easy");
    const std::string shortMatch = Match("--target 100");
    // If either option gave the configured result, the comparisons below could not tell whether a
    // stored choice had been used.
    EXPECT_NE(easyOpponents, configured);
    EXPECT_NE(shortMatch, configured);

    Set("opponents easy");
    EXPECT_EQ(Match(""), easyOpponents);
    // The stored choice is still easy here. Getting the configured result back shows that the
    // option wins for this run.
    EXPECT_EQ(Match("--team-b hard"), configured);
    // Put back first, so that the target is the only thing that differs in the next comparison.
    Set("opponents hard");
    Set("target 100");
    EXPECT_EQ(Match(""), shortMatch);
    EXPECT_EQ(Match("--target 200"), configured);
    // The pace only changes how long things take, not the match.
    Set("target 200");
    Set("pace relaxed");
    EXPECT_EQ(Match(""), configured);
}

TEST_F(MatchChoicesProgram, ABadChoicesFileIsReportedAndTheDefaultsPlay) {
    const std::string configured = Match("");
    std::filesystem::create_directories(data);
    // The target is valid and only the opponents are wrong. The configured result is still
    // expected below, so a file with one bad value is not used in part.
    std::ofstream(data / "choices.json") << R"({"target": 100, "opponents": "wizard"})";
    const ProgramRun r = RunDominoes("--headless --seed 4 --data-dir " + data.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("choices.json\": \"opponents\": expected one of"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(configured), std::string::npos) << r.output;

    // A bad option stops the program, whereas the bad file above is only reported and the match is
    // played.
    const ProgramRun bad = RunDominoes("--headless --seed 4 --target 123 --data-dir " + data.string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--target 123: expected one of 100, 150, 200, 250, 300, 500"), std::string::npos)
        << bad.output;
}
