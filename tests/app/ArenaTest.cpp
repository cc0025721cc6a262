// The arena program: arguments, output and independence from the thread count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace {
// The JSON output without its timing fields.
std::string WithoutTiming(std::string json) {
    // These values are plain numbers, so each one ends at the next comma. A key that is not there
    // is skipped.
    for (const char* key : {"\"seconds\":", "\"rounds_per_second\":", "\"threads\":"}) {
        const size_t at = json.find(key);
        if (at == std::string::npos) continue;
        // Key and value go, and the comma stays. Both outputs are cut the same way, so they can
        // still be compared as text.
        json.erase(at, json.find(',', at) - at);
    }
    // Each team's decision times.
    for (size_t at; (at = json.find("\"decision_us\":{")) != std::string::npos;)
        json.erase(at, json.find('}', at) + 1 - at);
    return json;
}
}  // namespace

TEST(ArenaProgram, ResultsDoNotDependOnTheThreadCount) {
    // The same 24 matches are played with one thread and with three. Only the thread count differs
    // between the two commands, so any other difference in the results comes from how the work was
    // shared out.
    const std::string args = "arena --matches 24 --seed 40 --team-a hard --team-b random --json --threads ";
    const ProgramRun one = RunDominoes(args + "1");
    const ProgramRun three = RunDominoes(args + "3");
    ASSERT_EQ(one.status, 0) << one.output;
    ASSERT_EQ(three.status, 0) << three.output;
    EXPECT_EQ(WithoutTiming(one.output), WithoutTiming(three.output));
    // The keys are looked for in the uncut output, since some of them are the timing fields that
    // the comparison removes.
    for (const char* key :
         {"\"matches\":24", "\"rounds\":", "\"seconds\":", "\"rounds_per_second\":", "\"name\":\"hard\"",
          "\"name\":\"random\"", "\"wins\":", "\"win_rate\":", "\"ci95_low\":", "\"ci95_high\":", "\"capicua_rate\":",
          "\"locked_rate\":", "\"bonus_rates\":", "\"average_rounds_per_match\":", "\"unfinished\":0",
          "\"decisions\":", "\"decision_us\":{\"p50\":"})
        EXPECT_NE(one.output.find(key), std::string::npos) << key << "\n" << one.output;
}

TEST(ArenaProgram, PrintsATableWithWinRatesAndIntervals) {
    // Ten matches from seed 3 use one seed each, so the heading must say 3 to 12.
    const ProgramRun r = RunDominoes("arena --matches 10 --seed 3 --threads 2 --team-a easy --team-b heaviest");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* text : {"10 matches (seeds 3 to 12)", "easy", "heaviest", "95% interval", "rounds per second",
                             "capicua", "locked", "opening pass"})
        EXPECT_NE(r.output.find(text), std::string::npos) << text << "\n" << r.output;
}

TEST(ArenaProgram, BadArgumentsAreReportedWithExitTwo) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"arena --matches 0", "--matches"},
        {"arena --matches many", "--matches"},
        {"arena --threads 0", "--threads"},
        {"arena --seed -3", "--seed"},
        {"arena --team-a nobody", "team A: \"nobody\" is not a computer player (known: "},
        {"arena --team-b humanPlayer", "team B: \"humanPlayer\" is not a computer player"},
        {"arena --sideways", "sideways"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunDominoes(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// The arena keeps running totals only: the largest match count it takes
// starts playing under a memory limit far below what one record per match
// would need (about 3 GB), instead of failing to allocate. The run is cut off
// after a moment; reaching the cut-off is the pass.
TEST(ArenaProgram, MemoryDoesNotGrowWithTheMatchesAskedFor) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    // The limit is in units of 1024 bytes, so about 1 GB, and the program started from that shell
    // inherits it. The whole command is wrapped in single quotes below, so it must not hold one
    // itself.
    const std::string command = "ulimit -v 1000000 && exec timeout 1 " + std::string(DOMINOES_BINARY) +
                                " arena --matches 100000000 --threads 2 >/dev/null 2>&1";
    // The result is a wait status, not an exit code, and has to be unpacked with the W macros.
    const int raw = std::system(("sh -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << raw;
    // 124 is what timeout returns when it had to stop the program. A failed allocation would end
    // the run earlier with another status.
    EXPECT_EQ(WEXITSTATUS(raw), 124) << "the arena ended before the cut-off";
#endif
}

// The arena leaves the presentation out of its tables, but checks it as the
// game does.
TEST(ArenaProgram, AFaultInAPresentationFileStopsTheArenaAsItStopsTheGame) {
    const std::filesystem::path dir = TempPath("arena-presentation");
    std::filesystem::remove_all(dir);
    // The fault goes into a copy, so the real configuration stays as it is. The folder is emptied
    // first because copying onto files that are already there is an error.
    std::filesystem::copy(DOMINOES_CONFIG_DIR, dir, std::filesystem::copy_options::recursive);
    const std::filesystem::path sound = dir / "scenes" / "Game.sound.json";
    std::string text = ReadTextFile(sound);
    // 14 is the length of the old name with its two quotes. If the name is no longer in the file,
    // replace throws and the test fails instead of running without the fault.
    text.replace(text.find("\"@marimbaLead\""), 14, "\"@nowhere\"");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(sound, std::ios::trunc) << text;
    for (const char* args : {"arena --matches 1", "--headless --frames 1"}) {
        const ProgramRun r = RunDominoes(std::string("--config ") + dir.string() + " " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find("Game.sound.json: /scenes/0/objects/0/components/3/leadClips/0: unknown asset "
                                "\"@nowhere\""),
                  std::string::npos)
            << args << ": " << r.output;
    }
    std::filesystem::remove_all(dir);
}
