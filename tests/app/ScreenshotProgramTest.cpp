// Screenshots and window fallbacks of the program, run as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/art/Image.h"
#include "support/RunProgram.h"

#if DOMINOES_HAS_SDL

// Runs the program with screenshot, size and display options and checks its exit status, its
// messages and the PNG files it leaves. A successful run ends with 0, a requested frame that is
// never reached with 1, and unusable options with 2. The tests that draw or need a display are
// built only with SDL, while the check of bad options is always built. ScopedEnv lets one test
// change the display variables and puts them back after each case.
TEST(ScreenshotProgram, SavesTheLastFrameAtTheChosenSize) {
    const auto shot = TempPath("last.png");
    const ProgramRun r = RunDominoes("--headless --frames 30 --size 300x500 --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.output;
    art::Image image;
    ASSERT_EQ(art::ReadPng(shot.string(), image), "");
    EXPECT_EQ(image.Width(), 300);
    EXPECT_EQ(image.Height(), 500);
    std::filesystem::remove(shot);
}

// With --screenshot-at the given path serves only as a pattern: at.png with frame 5 becomes a file
// whose stem ends in -5, and nothing is written under the plain name.
TEST(ScreenshotProgram, SavesEveryListedFrameUnderItsNumber) {
    const auto shot = TempPath("at.png");
    const ProgramRun r =
        RunDominoes("--headless --frames 20 --screenshot " + shot.string() + " --screenshot-at 5 --screenshot-at 20");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto folder = shot.parent_path();
    const std::string stem = shot.stem().string();
    EXPECT_TRUE(std::filesystem::exists(folder / (stem + "-5.png")));
    EXPECT_TRUE(std::filesystem::exists(folder / (stem + "-20.png")));
    EXPECT_FALSE(std::filesystem::exists(shot));
    std::filesystem::remove(folder / (stem + "-5.png"));
    std::filesystem::remove(folder / (stem + "-20.png"));
}

// The options are valid here, so the failure shows only once the run is over, and the status is 1
// instead of 2.
TEST(ScreenshotProgram, AFrameTheRunNeverReachesIsAFailure) {
    const auto shot = TempPath("late.png");
    const ProgramRun r = RunDominoes("--headless --frames 10 --screenshot " + shot.string() + " --screenshot-at 50");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("No screenshot of frame 50: the run ended after frame 10"), std::string::npos) << r.output;
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied before the change, because the
    // pointer from getenv may not survive setenv.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores in reverse order, so that a name set twice gets its first value back: going from x
    // to y to z saves x and y, then puts back y and finally x.
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional means that the variable was not set, which differs from its being set to
    // an empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(ScreenshotProgram, WithoutADisplayTheGameRunsHeadlessAndSaysWhy) {
    struct Case {
        const char* noWindow;
        const char* display;
        const char* says;
    };
    const Case cases[] = {
        {"1", ":99", "No window: DOMINOES_NO_WINDOW=1 asks for no window. Playing a headless match instead."},
        {nullptr, nullptr,
         "No window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). Playing a headless match "
         "instead."},
        {nullptr, ":4242", "SDL video cannot start"},  // a display nobody serves
    };
    for (const Case& c : cases) {
        // Made anew inside the loop, so each case starts from the original environment.
        ScopedEnv env;
        env.Set("DOMINOES_NO_WINDOW", c.noWindow);
        env.Set("DISPLAY", c.display);
        // Cleared in every case, so that a Wayland session on the testing machine cannot provide
        // the display.
        env.Set("WAYLAND_DISPLAY", nullptr);
        // Run without --headless, since the program has to fall back by itself and still succeed.
        const ProgramRun r = RunDominoes("--frames 3");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

#endif

TEST(ScreenshotProgram, BadOptionsExitWithTwo) {
    const char* cases[] = {
        "--headless --screenshot-at 5",                     // no file
        "--headless --screenshot /no/such/folder/x.png",    // folder missing
        "--headless --screenshot x.png --screenshot-at 0",  // frames count from 1
        "--headless --size 540",                            // not WxH
        "--headless --size 0x960",                          // empty
    };
    for (const char* args : cases) {
        const ProgramRun r = RunDominoes(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    }
}
