// The real game in a real window: the program runs under Xvfb and a round is
// played by pointer drags injected with xdotool, as a player's mouse would.
//
// Where to press and where to let go comes from a mirror: the same
// configuration and seed played in this process, headless, with the same
// drags. Computer players decide alike whatever the clock, so the mirror shows
// where the window's hand tiles and playable areas are; the window's trace
// must then tell the same story as the mirror's, line for line.
#if DOMINOES_HAS_SDL

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchJournalSO.h"
#include "game/MatchTraceSO.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/GameTrace.h"
#include "platform/art/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIGraphic.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace {

using Kind = engine::PointerEvent::Kind;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr uint64_t kSeed = 3;

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its own environment additions; killed if still
// running when this goes away.
class Child {
public:
    // `outFd`: where the child's standard output goes (-1: /dev/null).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outFd = -1) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(outFd >= 0 ? outFd : devnull, 1);
        ::dup2(devnull, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ~Child() {
        if (pid_ > 0 && !Exited(0)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return pid_ > 0; }
    // True once it has exited (within `seconds`); the status is kept.
    bool Exited(double seconds) {
        if (done_) return true;
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        do {
            int raw = 0;
            if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
                done_ = true;
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (Clock::now() < until);
        return false;
    }
    void Signal(int sig) { ::kill(pid_, sig); }
    int Status() const { return status_; }

private:
    pid_t pid_ = -1;
    bool done_ = false;
    int status_ = -1;
};

// Xvfb on a free display number, which it reports itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                                   "-screen", "0", "800x1100x24", "-nolisten", "tcp"},
                                          std::vector<std::string>{}, -1);
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& Name() const { return display_; }

private:
    std::unique_ptr<Child> server_;
    std::string display_;
};

// A copy of the shipped configuration with short game delays: the window
// plays on the real clock, and the shipped pause before a computer seat moves
// and the length of a tile's flight to the line are there for a player's
// eyes, not for what is checked.
std::filesystem::path ConfigWithShortDelays() {
    namespace fs = std::filesystem;
    const fs::path dir = TempPath("window-config");
    fs::remove_all(dir);
    fs::copy(DOMINOES_CONFIG_DIR, dir, fs::copy_options::recursive);
    const struct {
        const char* file;
        const char* id;
        float seconds;
    } delays[] = {{"flow.json", "turnDelaySeconds", 0.05f}, {"layout.json", "tilePlayAnimationSeconds", 0.1f}};
    for (const auto& delay : delays) {
        const fs::path file = dir / "assets" / delay.file;
        nlohmann::json doc = nlohmann::json::parse(ReadTextFile(file), nullptr, true, true);
        bool found = false;
        for (nlohmann::json& asset : doc["assets"])
            if (asset.value("id", "") == delay.id) {
                asset["value"] = delay.seconds;
                found = true;
            }
        EXPECT_TRUE(found) << file << " has no " << delay.id;
        std::ofstream(file) << doc.dump(1);
    }
    return dir;
}

// The lines of a trace file that tell the game's story (not the device's).
std::vector<std::string> StoryOf(const std::vector<std::string>& lines) {
    std::vector<std::string> story;
    for (const std::string& l : lines)
        if (l.find("\"event\":\"language\"") == std::string::npos &&
            l.find("\"event\":\"timezone\"") == std::string::npos)
            story.push_back(l);
    return story;
}
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::string text = ReadTextFile(path), line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;  // an unfinished last line is left for later
}

// The same game, headless, in this process.
struct Mirror {
    explicit Mirror(const std::filesystem::path& config) {
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(config, kSeed, errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        if (!world) return;
        world->GetLog().SetEcho(false);
        engine::Screen::Of(*world).SetSize(kWidth, kHeight);
        trace = std::make_shared<GameTrace>();
        trace->KeepLines(true);
        world->SetService(trace);
        input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        human = world->Asset<HumanTurnPlayStrategySO>("humanPlayer");
        hand = world->Asset<DominoesRuntimeSetSO>("hand0");
        tally = world->Asset<MatchTraceSO>("matchTrace");
        world->LoadScene("Game");
        // As the program given --seed: the first match is that deal.
        world->Asset<MatchJournalSO>("matchJournal")->DealNextNewMatchFrom(kSeed);
        // The program opens the new-match screen at start; Play begins the match.
        world->Asset<GameEventSO>("newMatchScreenRequested")->Raise();
        world->Step(kFrame);
    }
    // Where the new-match screen's Play button is, in screen pixels.
    engine::Vec2 PlayButton() const {
        for (engine::SceneObject* o : world->AllObjects())
            if (o->Name() == "PlayButton" && o->Parent() && o->Parent()->Name() == "NewMatchScreen") {
                const engine::UIRect r = o->GetComponent<engine::UIGraphic>()->ScreenRect();
                return {r.x + r.width / 2, r.y + r.height / 2};
            }
        ADD_FAILURE() << "no Play button on the new-match screen";
        return {};
    }
    void Tap(engine::Vec2 at) {
        Pointer(Kind::Press, at);
        Pointer(Kind::Release, at);
        world->Step(kFrame);
    }
    PlayerPlayInputHandle* Handle() const {
        engine::SceneObject* o = world->FindObject("HumanInput");
        return o ? o->GetComponent<PlayerPlayInputHandle>() : nullptr;
    }
    bool RoundOver() const { return tally->Tally().rounds > 0; }
    bool HumanToPlay() const { return human->TurnPending() && Handle() && Handle()->handlingInput; }
    void RunUntilHumanOrRoundEnd() {
        for (int i = 0; i < 40000 && !RoundOver() && !HumanToPlay(); ++i) world->Step(kFrame);
    }
    engine::Vec2 Screen(engine::Vec2 p) const {
        return engine::Camera::Main(*world)->WorldToScreenPoint({p.x, p.y, 0}).xy();
    }
    void Pointer(Kind kind, engine::Vec2 screen) {
        input->Schedule(world->GetTime().FrameCount() + 1, {kind, screen, 0});
        world->Step(kFrame);
    }
    std::vector<engine::Vec2> LiveAreas() const {
        std::vector<engine::Vec2> at;
        for (engine::SceneObject* o : world->AllObjects())
            if (auto* a = o->GetComponent<PlayableAreaSignaler>(); a && !a->exiting && !o->Destroyed())
                at.push_back(Screen(o->Position().xy()));
        return at;
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<GameTrace> trace;
    std::shared_ptr<engine::HeadlessInput> input;
    HumanTurnPlayStrategySO* human = nullptr;
    DominoesRuntimeSetSO* hand = nullptr;
    MatchTraceSO* tally = nullptr;
};

struct Drag {
    engine::Vec2 from, to;  // screen pixels, origin bottom-left
    std::string tile;
};

}  // namespace

TEST(WindowRound, ARoundIsPlayedInTheWindowByInjectedDrags) {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs xvfb and xdotool)";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";

    const std::filesystem::path buildDir = std::filesystem::path(DOMINOES_BINARY).parent_path();
    const std::filesystem::path trace = TempPath("window-trace.jsonl");
    const std::filesystem::path shot = buildDir / "window-round.png";
    std::filesystem::remove(shot);
    // Settings of its own, with adverts off and consent given, so that no
    // banner or consent screen changes the layout the mirror predicts.
    const std::filesystem::path data = TempPath("window-data");
    std::filesystem::remove_all(data);
    for (const char* setting : {"displayingAds false", "EUConsentGiven true"})
        ASSERT_EQ(RunDominoes("settings --data-dir " + data.string() + " set " + setting).status, 0) << setting;
    const std::filesystem::path config = ConfigWithShortDelays();
    Child game({DOMINOES_BINARY, "--config", config.string(), "--seed", std::to_string(kSeed), "--size",
                std::to_string(kWidth) + "x" + std::to_string(kHeight), "--trace", trace.string(), "--screenshot",
                shot.string(), "--data-dir", data.string()},
               {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "DOMINOES_NO_WINDOW=0", "SDL_AUDIODRIVER=dummy",
                "TZ=UTC"});
    ASSERT_TRUE(game.Started());

    const std::string xdo = "DISPLAY=" + display.Name() + " xdotool ";
    // The window, once it is mapped.
    std::string window;
    for (auto until = Clock::now() + std::chrono::seconds(20); window.empty() && Clock::now() < until;) {
        FILE* p = popen((xdo + "search --name '^Dominoes$' 2>/dev/null").c_str(), "r");
        char buffer[64] = {0};
        if (p && std::fgets(buffer, sizeof buffer, p)) window = std::string(buffer, std::strcspn(buffer, "\n"));
        if (p) pclose(p);
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(window.empty()) << "the game's window never showed";

    Mirror mirror(config);
    ASSERT_TRUE(mirror.world);
    // Play on the new-match screen, in the mirror and then in the window
    // until its match has started (its second deal: the first lies under the screen).
    const engine::Vec2 play = mirror.PlayButton();
    mirror.Tap(play);
    auto deals = [&] {
        int n = 0;
        for (const std::string& l : ReadLines(trace)) n += l.find("\"event\":\"deal\"") != std::string::npos;
        return n;
    };
    const std::string click = xdo + "mousemove --window " + window + " " + std::to_string(static_cast<int>(play.x)) +
                              " " + std::to_string(static_cast<int>(static_cast<float>(kHeight) - play.y)) +
                              " sleep 0.1 click 1 >/dev/null 2>&1";
    for (auto until = Clock::now() + std::chrono::seconds(30); deals() < 2 && Clock::now() < until;) {
        if (deals() == 1) {
            ASSERT_EQ(std::system(click.c_str()), 0) << click;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    ASSERT_EQ(deals(), 2) << "the window's Play never started the match";
    int humanPlays = 0;
    for (int turn = 0; turn < 20; ++turn) {
        mirror.RunUntilHumanOrRoundEnd();
        if (mirror.RoundOver()) break;
        ASSERT_TRUE(mirror.HumanToPlay());

        // The drag in the mirror: the first playable tile onto its first area.
        DominoTileValues* tile = nullptr;
        for (DominoTileValues* t : mirror.hand->items) {
            if (mirror.Handle()->tileIsPlayable(t)) {
                tile = t;
                break;
            }
        }
        ASSERT_NE(tile, nullptr) << "the human's turn with nothing to play";
        const std::vector<std::string> before = StoryOf(mirror.trace->Lines());
        Drag drag{mirror.Screen(tile->Owner().Position().xy()), {}, tile->tileValues().ToString()};
        mirror.Pointer(Kind::Press, drag.from);
        const std::vector<engine::Vec2> areas = mirror.LiveAreas();
        ASSERT_FALSE(areas.empty());
        drag.to = areas.front();
        mirror.Pointer(Kind::Move, drag.to);
        mirror.Pointer(Kind::Release, drag.to);
        ASSERT_FALSE(mirror.human->TurnPending()) << "the mirror's drag of " << drag.tile << " made no play";
        const std::vector<std::string> expected = StoryOf(mirror.trace->Lines());

        // The same drag in the window, repeated until the game takes it (a
        // press before the turn is open is ignored, as it should be).
        auto x = [](float v) { return std::to_string(static_cast<int>(v)); };
        auto y = [](float v) { return std::to_string(static_cast<int>(static_cast<float>(kHeight) - v)); };
        const std::string move = "mousemove --window " + window + " ";
        const std::string command = xdo + move + x(drag.from.x) + " " + y(drag.from.y) +
                                    " sleep 0.1 mousedown 1 sleep 0.1 " + move + x((drag.from.x + drag.to.x) / 2) +
                                    " " + y((drag.from.y + drag.to.y) / 2) + " sleep 0.1 " + move + x(drag.to.x) + " " +
                                    y(drag.to.y) + " sleep 0.1 mouseup 1 >/dev/null 2>&1";
        bool played = false;
        for (auto until = Clock::now() + std::chrono::seconds(60); !played && Clock::now() < until;) {
            const std::vector<std::string> story = StoryOf(ReadLines(trace));
            // Only once the window has come to the mirror's turn; the play
            // then shows in the trace within a few frames, or the drag is
            // made again.
            const bool caughtUp = story.size() >= before.size();
            if (caughtUp) {
                for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(story[i], before[i]) << "line " << i;
                ASSERT_EQ(std::system(command.c_str()), 0) << command;
            }
            std::vector<std::string> after;
            for (int wait = 0; wait < (caughtUp ? 16 : 1) && !played; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
                after = StoryOf(ReadLines(trace));
                played = after.size() >= expected.size();
            }
            if (played) {
                for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(after[i], expected[i]) << "line " << i;
            }
            ASSERT_FALSE(game.Exited(0)) << "the game ended early";
        }
        ASSERT_TRUE(played) << "the window never took the drag of " << drag.tile;
        ASSERT_GT(expected.size(), before.size());
        EXPECT_NE(expected[before.size()].find("\"event\":\"play\",\"seat\":0,\"tile\":\"" + drag.tile + "\""),
                  std::string::npos)
            << expected[before.size()];
        ++humanPlays;
    }
    EXPECT_TRUE(mirror.RoundOver());
    EXPECT_GT(humanPlays, 0);

    // The window reaches the same round end.
    const std::vector<std::string> expected = StoryOf(mirror.trace->Lines());
    std::string roundEnd;
    for (const std::string& l : expected)
        if (l.find("\"event\":\"round_end\"") != std::string::npos) roundEnd = l;
    ASSERT_FALSE(roundEnd.empty());
    bool ended = false;
    for (auto until = Clock::now() + std::chrono::seconds(60); !ended && Clock::now() < until;) {
        for (const std::string& l : StoryOf(ReadLines(trace))) ended = ended || l == roundEnd;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(ended) << "the window's round did not end as the mirror's: " << roundEnd;

    // Closed like a window: SDL turns the signal into a quit; the last frame
    // is kept as the test's picture.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.Exited(20));
    EXPECT_EQ(game.Status(), 0);
    art::Image picture;
    EXPECT_EQ(art::ReadPng(shot.string(), picture), "");
    EXPECT_EQ(picture.Width(), kWidth);
    EXPECT_EQ(picture.Height(), kHeight);
    std::filesystem::remove(trace);
    std::filesystem::remove_all(config);
}

#endif
