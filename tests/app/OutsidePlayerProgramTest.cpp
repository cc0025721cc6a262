// Players outside the game: the protocol they are spoken to in, faults they
// make, and the processes the game starts and ends for them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "support/RunProgram.h"

namespace {

const std::string kBots = std::string(DOMINOES_TEST_DATA_DIR) + "/bots/";
const std::string kExample = std::string(DOMINOES_CONFIG_DIR) + "/../examples/bots/heavy_double.py";

// A player name for the command line, quoted for the shell.
std::string Exec(const std::string& command) { return "'exec:" + command + "'"; }

// Messages may come before the JSON, so parsing starts at its first key. Exceptions are off: text
// that cannot be parsed, or the empty string used when there is no JSON, gives a discarded value,
// which callers check before reading fields.
nlohmann::json ArenaJson(const ProgramRun& r) {
    const size_t at = r.output.find("{\"matches\"");
    return nlohmann::json::parse(at == std::string::npos ? std::string() : r.output.substr(at), nullptr, false);
}

bool ProcessGone(pid_t pid) {
    // Signal 0 is not delivered; the call only tells whether the process can be reached.
    if (kill(pid, 0) != 0) return true;
    // A zombie no parent has reaped yet is gone too.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The state letter follows the program's name, as in "123 (sh) Z 1". The name stands in
    // parentheses and may hold spaces or parentheses itself, so the last one is looked for and the
    // state is two characters further.
    const size_t close = text.rfind(')');
    // If the process ended between the call above and the read, the text can be empty. The answer
    // is then false, and the caller asks again a little later.
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

}  // namespace

TEST(OutsidePlayerProgram, TheExamplePlayerPlaysAnArenaWithoutFaults) {
    // A generous time per move: a loaded machine must not turn into faults.
    const ProgramRun r =
        RunDominoes("arena --matches 12 --seed 5 --threads 2 --json --bot-timeout 20000 --team-b random --team-a " +
                    Exec("python3 " + kExample));
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json out = ArenaJson(r);
    ASSERT_FALSE(out.is_discarded()) << r.output;
    // The whole object is compared, so a new kind of fault in the output would fail here too.
    EXPECT_EQ(out["teams"][0]["faults"], (nlohmann::json{{"timeout", 0}, {"not_json", 0}, {"illegal", 0}}));
    EXPECT_FALSE(out["teams"][1].contains("faults")) << "only outside players have faults";
    EXPECT_EQ(out["unfinished"], 0);
}

TEST(OutsidePlayerProgram, BadAnswersArePlayedAsTheFirstLegalMoveAndCounted) {
    // [1,2] can be parsed but is no object, and it counts as not_json like plain text. An object
    // with an unknown tile, an end other than 0 or 1, or no end at all counts as illegal.
    struct Case {
        const char* answer;
        const char* kind;
    } cases[] = {
        {"hello", "not_json"},
        {"[1,2]", "not_json"},
        {R"({"tile":"9-9","end":0})", "illegal"},
        {R"({"tile":"6-6","end":7})", "illegal"},
        {R"({"tile":"6-6"})", "illegal"},
        {"silent", "timeout"},
    };
    std::string firstLegalResult;
    for (const Case& c : cases) {
        // Answers get all the time a loaded machine may need; silence, very little.
        const std::string timeout = std::string(c.kind) == "timeout" ? "5" : "5000";
        const ProgramRun r = RunDominoes("arena --matches 2 --seed 9 --threads 1 --json --bot-timeout " + timeout +
                                         " --team-b hard --team-a " + Exec("sh " + kBots + "answers.sh " + c.answer));
        ASSERT_EQ(r.status, 0) << c.answer << "\n" << r.output;
        EXPECT_NE(r.output.find("playing its first legal move instead"), std::string::npos) << r.output;
        const nlohmann::json out = ArenaJson(r);
        ASSERT_FALSE(out.is_discarded()) << r.output;
        // Team A is the outside player. Only the expected kind may be counted, and more than ten
        // times, so the player is still asked after its first faults.
        const nlohmann::json& faults = out["teams"][0]["faults"];
        for (const char* kind : {"timeout", "not_json", "illegal"})
            if (std::string(kind) == c.kind)
                EXPECT_GT(faults[kind].get<long>(), 10) << c.answer;
            else
                EXPECT_EQ(faults[kind].get<long>(), 0) << c.answer << " " << kind;
        // Every fault falls back on the same move, so the matches are the same.
        // (The decision times are measured, not played: they differ run by run.)
        nlohmann::json teams = out["teams"];
        for (auto& team : teams) team.erase("decision_us");
        // The keys are written in alphabetical order, so the cut keeps team A's fields that sort
        // before its fault counts. Those counts differ from case to case. The decision times sort
        // before them as well, which is why they had to be erased first.
        const std::string result = teams.dump().substr(0, teams.dump().find("faults"));
        // The first case sets the result that the later ones must match.
        if (firstLegalResult.empty()) firstLegalResult = result;
        EXPECT_EQ(result, firstLegalResult) << c.answer;
    }
}

TEST(OutsidePlayerProgram, EachSeatHasItsOwnProcessAndIsToldTheWholeRound) {
    const std::filesystem::path folder = TempPath("recorder");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Only team B is outside the game. Its player is given the folder to write its records in, and
    // each file found there is counted as one process.
    const ProgramRun r = RunDominoes("--headless --seed 3 --team-a hard --team-b " +
                                     Exec("python3 " + kBots + "recorder.py " + folder.string()));
    ASSERT_EQ(r.status, 0) << r.output;

    std::set<int> seatsSeen;
    int processes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++processes;
        std::set<int> seats;
        int decisions = 0, roundEnds = 0, matchEnds = 0;
        std::ifstream in(entry.path());
        // One message per line, each a JSON object of its own.
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json m = nlohmann::json::parse(line);
            const std::string type = m["type"];
            if (type == "round_end") {
                ++roundEnds;
                for (const char* key : {"round", "kind", "winner", "team", "points", "scores"})
                    EXPECT_TRUE(m.contains(key)) << key << " in " << line;
            }
            if (type == "match_end") ++matchEnds;
            // Only questions for a move carry the fields checked from here on.
            if (type != "decide") continue;
            ++decisions;
            seats.insert(m["seat"].get<int>());
            for (const char* key : {"team", "hand", "ends", "counts", "plays", "scores", "target", "round", "legal"})
                ASSERT_TRUE(m.contains(key)) << key << " in " << line;
            EXPECT_EQ(m["team"], "B");
            EXPECT_EQ(m["target"], 200);
            const int seat = m["seat"];
            // The number of tiles given for the player's own seat must agree with the hand it is
            // shown.
            EXPECT_EQ(m["counts"][seat], m["hand"].size()) << line;
            // Before the round's first tile there are no ends; after it, two.
            EXPECT_EQ(m["ends"].size(), m["plays"].empty() ? 0u : 2u) << line;
            EXPECT_FALSE(m["legal"].empty());
            for (const auto& move : m["legal"]) {
                const std::string tile = move["tile"];
                // A player that picks from the legal list can therefore never name a tile it does
                // not hold.
                EXPECT_NE(std::find(m["hand"].begin(), m["hand"].end(), tile), m["hand"].end()) << line;
            }
            // Seats in turn order: each play is by the seat after the previous one.
            for (size_t i = 1; i < m["plays"].size(); ++i)
                EXPECT_EQ(m["plays"][i]["seat"].get<int>(), (m["plays"][i - 1]["seat"].get<int>() + 1) % 4) << line;
        }
        EXPECT_EQ(seats.size(), 1u) << "one process plays one seat";
        seatsSeen.insert(seats.begin(), seats.end());
        EXPECT_GT(decisions, 5);
        EXPECT_GT(roundEnds, 0);
        // The end of the match is told once to each process, so a player can rely on it as its
        // last result.
        EXPECT_EQ(matchEnds, 1);
    }
    EXPECT_EQ(processes, 2);
    // Team B sits at seats 1 and 3, across from each other.
    EXPECT_EQ(seatsSeen, (std::set<int>{1, 3}));
    std::filesystem::remove_all(folder);
}

// The status tells two kinds of failure apart: 2 for a player name with no program in it, which is
// a bad argument, and 1 for a program that cannot be started or that ends by itself during play.
TEST(OutsidePlayerProgram, AProgramThatCannotPlayStopsTheRun) {
    struct Case {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"--headless --team-b " + Exec("sh " + kBots + "answers.sh exit 3"), 1, "exited with status 3"},
        {"arena --matches 4 --threads 2 --team-b " + Exec("sh " + kBots + "answers.sh exit 3"), 1,
         "exited with status 3"},
        {"--headless --team-a " + Exec("/nonexistent/player"), 1, "cannot start \"/nonexistent/player\""},
        {"arena --matches 2 --team-a " + Exec("/nonexistent/player"), 1, "cannot start"},
        {"arena --matches 2 --team-a exec:", 2, "names no program"},
        {"--headless --team-b \"exec:   \"", 2, "names no program"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunDominoes(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(OutsidePlayerProgram, ChildrenEndWithTheGameWhenItIsInterrupted) {
    // SIGKILL cannot be caught, so in that case the game has no chance to end its player itself,
    // and the player must still go away.
    for (int signal : {SIGTERM, SIGINT, SIGKILL}) {
        const std::filesystem::path pidFile = TempPath("bot-pid-" + std::to_string(signal));
        std::filesystem::remove(pidFile);
        // No quotes around the name here: execl passes it on as one argument without a shell.
        const std::string player = "exec:sh " + kBots + "answers.sh pidfile " + pidFile.string();
        // Started directly and not through the helper, so that this is the game's own process id
        // and the signal reaches the game, not a shell around it.
        const pid_t game = fork();
        if (game == 0) {
            // 600000 is the longest time per move allowed, so the game is still waiting for its
            // player when the signal comes.
            execl(DOMINOES_BINARY, DOMINOES_BINARY, "--headless", "--bot-timeout", "600000", "--team-b", player.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if the program could not be started. _exit leaves without running the
            // exit handlers copied from the test program.
            _exit(127);
        }
        ASSERT_GT(game, 0);
        pid_t bot = 0;
        // Waits up to 5 seconds, 500 times 10 ms. The id stays 0 while the file is missing or
        // still empty.
        for (int i = 0; i < 500 && bot <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream in(pidFile);
            in >> bot;
        }
        ASSERT_GT(bot, 0) << "the player never started";
        kill(game, signal);
        int status = 0;
        // Waits until the game has really ended, so the check below is about a player without its
        // game.
        waitpid(game, &status, 0);
        bool gone = false;
        // The player may need a moment to end after the game, so it gets up to 2 seconds.
        for (int i = 0; i < 200 && !gone; ++i) {
            gone = ProcessGone(bot);
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(gone) << "signal " << signal << ": the player outlived the game";
        // Ends a player that did survive, so that a failed test leaves no process behind.
        if (!gone) kill(bot, SIGKILL);
        std::filesystem::remove(pidFile);
    }
}

TEST(OutsidePlayerProgram, AStoredChoiceCanNameAProgram) {
    const std::filesystem::path data = TempPath("stored-outside");
    const std::filesystem::path folder = TempPath("stored-outside-log");
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const ProgramRun set = RunDominoes("settings --data-dir " + data.string() + " set opponents " +
                                       Exec("python3 " + kBots + "recorder.py " + folder.string()));
    ASSERT_EQ(set.status, 0) << set.output;
    // Only spaces after exec: name no program. The refusal must leave the opponents stored just
    // before in place, since the run below depends on them.
    const ProgramRun bad = RunDominoes("settings --data-dir " + data.string() + " set partner 'exec:  '");
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("exec:PROGRAM ARG..."), std::string::npos) << bad.output;

    // No team is named here, so the outside player can only come from the stored choice.
    const ProgramRun run = RunDominoes("--headless --seed 3 --data-dir " + data.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // The recorder's files are counted as in the test above, one per process.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2)
        << "seats 1 and 3 each ran the program";
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(folder);
}
