/*
 * Checks the player's match choices as they go to and from their JSON file, and the numbers
 * derived from them. Parse changes the choices it is given only when the whole text is valid;
 * otherwise it returns false and an error naming the key. WriteFile is tested against an existing
 * file that cannot be read, which it must refuse to replace.
 */
#include "settings/MatchChoices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"

namespace {

// The level names Parse accepts for "opponents" and "partner"; its error message lists them in
// this order.
const std::vector<std::string> kLevels{"easy", "normal", "hard"};

}  // namespace

TEST(MatchChoices, AFileRoundTripsAndMissingKeysKeepTheirValues) {
    MatchChoices c;
    c.opponents = "easy";
    c.target = 500;
    c.pace = "fast";
    c.fullscreen = true;
    MatchChoices read;
    std::string error;
    ASSERT_TRUE(match_choices::Parse(match_choices::Serialize(c), kLevels, read, error)) << error;
    EXPECT_EQ(read, c);

    MatchChoices partial;
    ASSERT_TRUE(match_choices::Parse(R"({"partner": "normal"})", kLevels, partial, error)) << error;
    EXPECT_EQ(partial.partner, "normal");
    // The key is absent from the text, so the target keeps the 200 it had before parsing.
    EXPECT_EQ(partial.target, 200);
}

TEST(MatchChoices, BadFilesAreRefusedWithTheKeyAndLeaveTheChoicesAlone) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last case puts a valid "pace" before a bad "target": a parser that stored each key as it
    // went would leave "fast" behind and fail the comparison with the earlier choices.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"opponents": "wizard"})",
         "\"opponents\": expected one of easy, normal, hard, or exec:PROGRAM ARG... (a program of your own), found "
         "\"wizard\""},
        {R"({"partner": 3})", "\"partner\": expected a string"},
        {R"({"target": 120})", "\"target\": expected one of 100, 150, 200, 250, 300, 500, found 120"},
        {R"({"target": "200"})", "\"target\": expected a number"},
        {R"({"target": 1e99})", "\"target\": expected a number"},
        {R"({"pace": "slow"})", "\"pace\": expected one of relaxed, normal, fast"},
        {R"({"fullscreen": 1})", "\"fullscreen\": expected true or false"},
        {R"({"format": 2})", "\"format\": expected 1"},
        {R"({"colour": "red"})", "\"colour\": not a choice"},
        {R"({"pace": "fast", "target": 7})", "\"target\""},
    };
    for (const Case& c : cases) {
        MatchChoices choices;
        choices.opponents = "normal";
        const MatchChoices before = choices;
        std::string error;
        EXPECT_FALSE(match_choices::Parse(c.text, kLevels, choices, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(choices, before) << c.text;
    }
}

TEST(MatchChoices, TheBonusLimitIsTheTargetLessTheLargestBonusAndThePaceScalesTime) {
    // 200 - 25 = 175. In the second call the largest bonus stands in the middle, so 100 - 50 = 50
    // shows that neither the first nor the last is simply taken.
    EXPECT_EQ(match_choices::BonusLimitFor(200, {25, 25, 25}), 175);
    EXPECT_EQ(match_choices::BonusLimitFor(100, {25, 50, 10}), 50);
    // Only the side of 1 is checked, so the exact factors can be tuned without touching this test.
    EXPECT_GT(match_choices::PaceFactor("relaxed"), 1.0f);
    EXPECT_EQ(match_choices::PaceFactor("normal"), 1.0f);
    EXPECT_LT(match_choices::PaceFactor("fast"), 1.0f);
}

// Permissions do not bind root, so the unreadable file is met as nobody, in a
// child process.
TEST(MatchChoices, AFileThatCannotBeReadIsNeverReplaced) {
    const auto folder = TempPath("choices-unreadable");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "choices.json").string();
    std::ofstream(path) << R"({"opponents": "easy"})";
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // The folder is open to everyone, so nothing but the refusal itself keeps the child from
    // replacing the file.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because after giving up root the process may no longer
        // change it. The child leaves through _exit, so it does not carry on with the test run or
        // flush output buffered by the parent.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const std::string error = match_choices::WriteFile(path, MatchChoices{});
        ::_exit(error.find("cannot be read: Permission denied") != std::string::npos ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become nobody, 4: the write was not refused";
    ::chmod(path.c_str(), 0644);
    // The mode was restored just above so that this read works for an ordinary user too. The old
    // content must have survived unchanged.
    EXPECT_EQ(ReadTextFile(path), R"({"opponents": "easy"})");
    std::filesystem::remove_all(folder);
}
