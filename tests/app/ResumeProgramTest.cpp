// A match stopped at any moment (by --frames, or killed) and continued with
// --continue plays on exactly as the uninterrupted run did.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"

// Checks that a match cut short and continued tells the same story as one played straight through,
// by comparing their JSON-lines traces for seed 9. The fixture plays the uninterrupted match
// before every test and keeps its events. Most tests then leave a match.json in the data folder,
// by stopping, killing or editing a run, and ContinueAndCompare resumes from it. The last test
// instead gives --continue journals that it has to refuse.
extern char** environ;

namespace {

// Drops the language and timezone events, so that traces are compared by the match alone and the
// first line kept from a continued run can be its resume event.
std::vector<std::string> StoryLines(const std::filesystem::path& trace) {
    std::vector<std::string> lines;
    std::istringstream in(ReadTextFile(trace));
    for (std::string l; std::getline(in, l);)
        if (l.find("\"event\":\"language\"") == std::string::npos &&
            l.find("\"event\":\"timezone\"") == std::string::npos)
            lines.push_back(l);
    return lines;
}

class Resume : public ::testing::Test {
protected:
    // The reference run gets no --data-dir, so the folder emptied here is still without its
    // journal when the test body starts.
    void SetUp() override {
        data = TempPath("resume-data");
        full = TempPath("resume-full.jsonl");
        rest = TempPath("resume-rest.jsonl");
        std::filesystem::remove_all(data);
        const ProgramRun r = RunDominoes("--headless --seed 9 --trace " + full.string());
        ASSERT_EQ(r.status, 0) << r.output;
        uninterrupted = StoryLines(full);
        // Everything from the last "Team " to the end of the output, which a continued run has to
        // print again word for word.
        result = r.output.substr(r.output.rfind("Team "));
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove(full);
        std::filesystem::remove(rest);
    }
    std::string Args() const { return "--headless --seed 9 --data-dir " + data.string(); }

    // Continues the saved match and checks that its trace is the resume line
    // and then, line for line, the uninterrupted run's from that move on.
    void ContinueAndCompare() {
        // No --seed is passed: the continued run has to take it from the saved match.
        const ProgramRun r =
            RunDominoes("--headless --continue --data-dir " + data.string() + " --trace " + rest.string());
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(result), std::string::npos) << r.output;
        const std::vector<std::string> lines = StoryLines(rest);
        ASSERT_FALSE(lines.empty());
        const nlohmann::json resume = nlohmann::json::parse(lines[0]);
        ASSERT_EQ(resume["event"], "resume") << lines[0];
        // The number of plays and passes already in the journal. The loop walks the reference
        // events until it has counted that many and leaves `at` just behind the last of them. With
        // moves = 2 and the events turn, play, turn, pass, turn, it stops at = 4, and the final
        // turn is the first event expected after the resume line.
        const size_t moves = resume["moves"].get<size_t>();
        size_t seen = 0, at = 0;
        while (at < uninterrupted.size() && seen < moves) {
            const std::string event = nlohmann::json::parse(uninterrupted[at++])["event"];
            seen += event == "play" || event == "pass";
        }
        // Fails when the resume line claims more moves than the whole reference match has.
        ASSERT_EQ(seen, moves);
        // Events that follow the last saved move, such as a bonus, belong to this part, so the
        // continued run must write them itself.
        const std::vector<std::string> after(uninterrupted.begin() + static_cast<long>(at), uninterrupted.end());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), after) << "resumed after move " << moves;
    }

    std::filesystem::path data, full, rest;
    std::vector<std::string> uninterrupted;
    std::string result;
};

}  // namespace

TEST_F(Resume, AMatchStoppedByFramesContinuesAsTheUninterruptedRun) {
    // In the first round's turns, near a round's end and late in the match.
    for (int frames : {150, 2400, 9000}) {
        SCOPED_TRACE(frames);
        // Starts each length without the journal that the previous one left behind.
        std::filesystem::remove_all(data);
        ASSERT_EQ(RunDominoes(Args() + " --frames " + std::to_string(frames)).status, 0);
        ContinueAndCompare();
        // Once the match is over there is nothing to continue.
        const ProgramRun again = RunDominoes("--headless --continue --data-dir " + data.string());
        EXPECT_EQ(again.status, 2);
        EXPECT_NE(again.output.find("No match to continue"), std::string::npos) << again.output;
    }
}

TEST_F(Resume, AMatchKilledAtRandomMomentsContinuesAsTheUninterruptedRun) {
    // Times one whole match, as the scale for the moments at which the later runs are killed.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunDominoes(Args()).status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    std::mt19937 random(std::random_device{}());
    int resumed = 0;
    // An attempt may die too early or finish first, so up to six are made to get three that can be
    // resumed.
    for (int attempt = 0; attempt < 6 && resumed < 3; ++attempt) {
        std::filesystem::remove_all(data);
        // Between 15% and 85% of the measured time: if a match took 2 s, the signal comes after
        // 0.3 to 1.7 s.
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(
            took * std::uniform_real_distribution<double>(0.15, 0.85)(random));
        SCOPED_TRACE("killed after " + std::to_string(wait.count()) + " us");
        const std::string dir = data.string();
        // The program is spawned directly, so that pid is the game's own process and SIGKILL hits
        // it. argv keeps a pointer into `dir`, which must therefore outlive the spawn, and the
        // list has to end with a null pointer.
        std::vector<const char*> argv{DOMINOES_BINARY, "--headless", "--seed", "9", "--data-dir", dir.c_str(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, DOMINOES_BINARY, &files, nullptr, const_cast<char**>(argv.data()), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        std::this_thread::sleep_for(wait);
        ::kill(pid, SIGKILL);
        // Waiting reaps the child and makes sure that it has stopped writing before its journal is
        // read.
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!std::filesystem::exists(data / "match.json")) continue;  // killed before the first turn ended
        // The match ended before the signal came, which leaves nothing to continue.
        if (ReadTextFile(data / "match.json").find("\"finished\":true") != std::string::npos) continue;
        ContinueAndCompare();
        ++resumed;
    }
    // Skipped attempts compare nothing, so the test must not pass on those alone.
    EXPECT_GT(resumed, 0);
}

// A match saved after the move that earns a bonus, before the bonus is
// granted: the continued run grants it, and its trace shows it.
TEST_F(Resume, AMatchSavedJustBeforeABonusContinuesWithTheBonus) {
    ASSERT_EQ(RunDominoes(Args()).status, 0);
    size_t moves = 0, before = 0;
    // Finds the first move directly followed by a bonus event. `before` counts the moves up to and
    // including it, and 0 means none found yet. For play, pass, play, bonus it becomes 3, and the
    // journal is cut to its first 3 moves.
    for (size_t at = 0; at + 1 < uninterrupted.size() && before == 0; ++at) {
        const std::string event = nlohmann::json::parse(uninterrupted[at])["event"];
        if (event != "play" && event != "pass") continue;
        ++moves;
        if (nlohmann::json::parse(uninterrupted[at + 1])["event"] == "bonus") before = moves;
    }
    ASSERT_GT(before, 0u) << "seed 9's match has no bonus after a move";
    nlohmann::json journal = nlohmann::json::parse(ReadTextFile(data / "match.json"));
    // The run went to its end, and a finished match would not be continued.
    journal["finished"] = false;
    journal["moves"].erase(journal["moves"].begin() + static_cast<long>(before), journal["moves"].end());
    std::ofstream(data / "match.json") << journal.dump();
    ContinueAndCompare();
}

TEST_F(Resume, ASavedHumanSeatIsReplayedFromItsMovesAndTheComputerPlaysOn) {
    ASSERT_EQ(RunDominoes(Args() + " --frames 3000").status, 0);
    // As if a person had made seat 0's moves (the same ones).
    std::string journal = ReadTextFile(data / "match.json");
    // The journal is edited as text, so this relies on its being written without a space after the
    // colon; 13 is the length of the text replaced.
    const size_t at = journal.find("\"human\":false");
    ASSERT_NE(at, std::string::npos) << journal;
    journal.replace(at, 13, "\"human\":true");
    std::ofstream(data / "match.json") << journal;
    ContinueAndCompare();
}

TEST_F(Resume, NothingDamagedOrChangedIsContinued) {
    struct Case {
        const char* name;
        std::string journal;  // empty: no file
        const char* message;
    };
    ASSERT_EQ(RunDominoes(Args() + " --frames 1500").status, 0);
    std::string good = ReadTextFile(data / "match.json");
    std::string changed = good;
    // Seat 1's first move, as its computer player would not make it.
    const size_t move = changed.find("\"1 6-4 0\"");
    ASSERT_NE(move, std::string::npos) << good;
    changed.replace(move, 9, "\"1 6-5 0\"");
    const Case cases[] = {
        {"none", "", "No match to continue"},
        {"not json", "{\"format\": 1, \"seed\"", "not a JSON object"},
        {"bad move",
         "{\"format\":1,\"seed\":9,\"partner\":\"hard\",\"opponents\":\"hard\",\"target\":200,\"human\":false,"
         "\"finished\":false,\"scores\":[0,0],\"moves\":[\"7 6-6 0\"]}",
         "\"moves\"[0]"},
        {"changed", changed, "cannot be continued"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so that the case with an empty journal really runs without a file.
        std::filesystem::remove(data / "match.json");
        if (!c.journal.empty()) std::ofstream(data / "match.json") << c.journal;
        const ProgramRun r = RunDominoes("--headless --continue --data-dir " + data.string());
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    const ProgramRun both = RunDominoes("--headless --continue --target 100 --data-dir " + data.string());
    EXPECT_EQ(both.status, 2);
}
