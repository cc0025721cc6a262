// Runs the built program as a user would and checks what it prints and writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

// Two separate runs write to two files that must be equal byte for byte, so nothing that changes
// from run to run, such as a clock time, may get into the trace.
TEST(HeadlessProgram, SameSeedWritesTheSameDealTrace) {
    const auto a = TempPath("a.jsonl"), b = TempPath("b.jsonl");
    ASSERT_EQ(RunDominoes("--headless --seed 7 --frames 5 --trace " + a.string()).status, 0);
    ASSERT_EQ(RunDominoes("--headless --seed 7 --frames 5 --trace " + b.string()).status, 0);
    const std::string trace = ReadTextFile(a);
    EXPECT_EQ(trace, ReadTextFile(b));
    EXPECT_NE(trace.find("{\"event\":\"deal\""), std::string::npos) << trace;
    // Equal traces could both be empty, so the deal and its hands are looked for as well.
    EXPECT_NE(trace.find("\"hands\":[["), std::string::npos);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(HeadlessProgram, UnknownOptionPrintsUsageAndExitsWithTwo) {
    ProgramRun r = RunDominoes("--no-such-option");
    EXPECT_EQ(r.status, 2);
    // Finding a real option's name in the output shows that the usage was printed, not just an
    // error.
    EXPECT_NE(r.output.find("--seed"), std::string::npos) << r.output;
}

TEST(HeadlessProgram, BrokenConfigurationIsReportedWithExitTwo) {
    const auto dir = TempPath("config");
    std::filesystem::create_directories(dir / "assets");
    // The entry is valid JSON with an unknown type, so the message has to name the file and the
    // path of the value, /assets/0/type, and not a syntax error.
    std::ofstream(dir / "assets" / "broken.json") << R"({"format": 1, "assets": [{"id": "x", "type": "Nope"}]})";
    ProgramRun r = RunDominoes("--headless --frames 1 --config " + dir.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("broken.json: /assets/0/type: unknown data asset type \"Nope\""), std::string::npos)
        << r.output;
    std::filesystem::remove_all(dir);
}

namespace {

// The trace's lines of the match itself; the start-of-run checks (language,
// time zone) are left out.
std::vector<std::string> Lines(const std::string& text) {
    // Cuts the text at each newline. A newline at the very end adds no empty line, because the
    // loop stops once start reaches the size.
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Without a last newline, end is npos and the length is far too large; substr then stops
        // at the end of the text, so the last line is kept whole.
        const std::string line = text.substr(start, end - start);
        // rfind with position 0 can match only at the start, which makes it a test for a prefix.
        // The same form is used in the checks below.
        if (line.rfind(R"({"event":"language")", 0) != 0 && line.rfind(R"({"event":"timezone")", 0) != 0)
            out.push_back(line);
        // This has to come before the next step: npos + 1 is 0, and the loop would start over from
        // the beginning for good.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST(HeadlessProgram, PlaysAWholeMatchToTheSameTraceEveryTime) {
    const auto a = TempPath("match-a.jsonl"), b = TempPath("match-b.jsonl");
    ProgramRun first = RunDominoes("--headless --seed 11 --trace " + a.string());
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(RunDominoes("--headless --seed 11 --trace " + b.string()).status, 0);
    const std::string trace = ReadTextFile(a);
    // The full texts are compared, including the start-of-run lines that Lines drops.
    EXPECT_EQ(trace, ReadTextFile(b));
    const std::vector<std::string> lines = Lines(trace);
    // Has to stop the test, since the fixed positions read below would otherwise lie outside a
    // short list.
    ASSERT_GT(lines.size(), 30u);
    // The order is fixed: the deal, then the first turn, then the first play.
    EXPECT_EQ(lines.front().rfind(R"({"event":"deal","round":1,"hands":[[)", 0), 0u) << lines.front();
    EXPECT_EQ(lines[1].rfind(R"({"event":"turn","seat":)", 0), 0u) << lines[1];
    // The match's first tile is the double six, whoever holds it.
    EXPECT_NE(lines[2].find(R"("tile":"6-6")"), std::string::npos) << lines[2];
    EXPECT_EQ(lines.back().rfind(R"({"event":"match_end","winner":")", 0), 0u) << lines.back();
    EXPECT_NE(trace.find(R"({"event":"round_end","kind":")"), std::string::npos);
    EXPECT_NE(first.output.find("won the match"), std::string::npos) << first.output;
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(HeadlessProgram, UntilRoundStopsAtTheFirstRoundEnd) {
    const auto a = TempPath("round.jsonl");
    ASSERT_EQ(RunDominoes("--headless --seed 3 --until round --trace " + a.string()).status, 0);
    const std::vector<std::string> lines = Lines(ReadTextFile(a));
    ASSERT_FALSE(lines.empty());
    // The round's end must be the last line, so nothing of a second round may be traced.
    EXPECT_EQ(lines.back().rfind(R"({"event":"round_end")", 0), 0u) << lines.back();
    std::filesystem::remove(a);
}

TEST(HeadlessProgram, ScriptMovesPlayTheHumanSeat) {
    // Seed 7 deals the double six to seat 0, which must open with it.
    const auto script = TempPath("opening.txt"), trace = TempPath("opening.jsonl");
    // One line of comment and one move: the double six on end 1.
    std::ofstream(script) << "# seat 0 opens\n6-6 1\n";
    ProgramRun r =
        RunDominoes("--headless --seed 7 --until round --script " + script.string() + " --trace " + trace.string());
    // One move is not enough for the round: its second turn is reported.
    EXPECT_EQ(r.status, 2);
    // Seat 0 comes up again before the round is over and the script has nothing left, so the run
    // stops at move 2 instead of choosing a move for it.
    EXPECT_NE(r.output.find("no move for seat 0's turn in round 1 (move 2"), std::string::npos) << r.output;
    // The trace keeps what was played before the stop. A double as first tile shows its number on
    // both sides, hence the ends 6 and 6.
    EXPECT_NE(ReadTextFile(trace).find(R"({"event":"play","seat":0,"tile":"6-6","end":1,"ends":[6,6]})"),
              std::string::npos);
    std::filesystem::remove(script);
    std::filesystem::remove(trace);
}

TEST(HeadlessProgram, BadScriptsAreReportedWithExitTwo) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"6-6 2\n", "line 1: expected the tile and the end 0 or 1"},
        {"6-9 0\n", "line 1: \"6-9\" is not a tile"},
        {"\n5-5 0\n", "move 1 (line 2, round 1), 5-5 on end 0: seat 0 does not hold that tile"},
        {"1-0 0\n",
         "move 1 (line 1, round 1), 1-0 on end 0: the tile does not fit that end, which takes only the double six"},
        {"6-6 0\n5-4 0\n", "5-4 on end 0: the tile does not fit that end, which shows 3"},
    };
    for (const Case& c : cases) {
        const auto script = TempPath("bad.txt");
        std::ofstream(script) << c.script;
        ProgramRun r = RunDominoes("--headless --seed 7 --script " + script.string());
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << r.output;
        std::filesystem::remove(script);
    }
    EXPECT_EQ(RunDominoes("--headless --script /no/such/file").status, 2);
}

// Either script is read only from a regular file of bounded size: a device
// would fill the memory, a pipe with no writer would wait forever, and a
// folder would read as an empty script.
TEST(HeadlessProgram, ScriptsThatAreNotSmallRegularFilesAreRefused) {
    const auto fifo = TempPath("script-fifo"), large = TempPath("script-large.txt");
    // mkfifo fails if the path exists, so one left by an earlier run has to go first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // resize_file works only on a file that is already there, so an empty one is made first.
    std::ofstream(large) << "";
    // 1u << 30 is 1073741824, the size that the expected message names.
    std::filesystem::resize_file(large, 1u << 30);  // sparse: nothing is written
    struct Case {
        std::string path;
        const char* message;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo.string(), "not a regular file"},
        {std::filesystem::temp_directory_path().string(), "a folder, not a regular file"},
        {large.string(), "the file is 1073741824 bytes, more than the limit of"},
        {"/no/such/file", "No such file or directory"},
    };
    for (const Case& c : cases)
        for (const char* option : {"--script", "--pointer-script"}) {
            // If the program did wait on the pipe or read the device without end, timeout would
            // stop it after 20 seconds with status 124. The check for 2 then fails instead of the
            // whole test run hanging.
            const ProgramRun r = RunDominoesVia("timeout 20", std::string("--headless ") + option + " " + c.path);
            EXPECT_EQ(r.status, 2) << option << " " << c.path << "\n" << r.output;
            EXPECT_NE(r.output.find(": " + std::string(c.message)), std::string::npos)
                << option << " " << c.path << "\n"
                << r.output;
        }
    std::filesystem::remove(fifo);
    std::filesystem::remove(large);
}

TEST(HeadlessProgram, UnknownComputerPlayerIsReportedWithExitTwo) {
    ProgramRun r = RunDominoes("--headless --team-b nobody");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("team B: \"nobody\" is not a computer player (known: "), std::string::npos) << r.output;
    // --until takes only certain words, and an unknown one is refused like any other bad value.
    EXPECT_EQ(RunDominoes("--headless --until never").status, 2);
}

// A run asked for a match that cannot end says so and fails; one bounded by
// --frames did what was asked, and says that the match had not ended.
TEST(HeadlessProgram, AMatchThatCannotFinishIsReportedWithExitOne) {
    const auto dir = TempPath("stuck-config");
    std::filesystem::remove_all(dir);
    std::filesystem::copy(DOMINOES_CONFIG_DIR, dir, std::filesystem::copy_options::recursive);
    const auto game = dir / "scenes" / "Game.json";
    std::string text = ReadTextFile(game);
    const std::string deal = R"("onDominoTilesFinishedInstantiating": ["#dealer.DistributeTilesToHands"])";
    // Checked before the replacement, so a change in how the scene file is written shows up here
    // and not as an exception.
    ASSERT_NE(text.find(deal), std::string::npos);
    text.replace(text.find(deal), deal.size(), R"("onDominoTilesFinishedInstantiating": [])");  // never deals
    std::ofstream(game, std::ios::trunc) << text;

    // With no end given, the run waits for the whole match; the next one waits for a round. Each
    // message must name what was being waited for.
    const ProgramRun stuck = RunDominoes("--headless --config " + dir.string());
    EXPECT_EQ(stuck.status, 1) << stuck.output;
    EXPECT_NE(stuck.output.find("The match did not finish"), std::string::npos) << stuck.output;
    const ProgramRun round = RunDominoes("--headless --until round --config " + dir.string());
    EXPECT_EQ(round.status, 1) << round.output;
    EXPECT_NE(round.output.find("The round did not finish"), std::string::npos) << round.output;
    // The same stuck configuration, but 30 frames can be reached, so the status is 0.
    const ProgramRun bounded = RunDominoes("--headless --frames 30 --config " + dir.string());
    EXPECT_EQ(bounded.status, 0) << bounded.output;
    EXPECT_NE(bounded.output.find("Stopped after 30 frame(s) as asked by --frames, before the match ended"),
              std::string::npos)
        << bounded.output;
    std::filesystem::remove_all(dir);
}
