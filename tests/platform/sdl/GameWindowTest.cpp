/*
 * Drives a game window through its events and checks input, resizing and redrawing. Helpers push
 * events into the queue; Frame then pumps them into the attached world's input, steps the world
 * and presents the picture, so an event shows its effect only after the next Frame. Window events
 * count y from the top, the world's input from the bottom. The last test does without the fixture
 * and plays a round of the shipped game while odd input and sizes come in.
 */
#if DOMINOES_HAS_SDL

// The window's event handling, with SDL's offscreen video driver: events are
// pushed into SDL's queue as the system would deliver them.
#include "platform/engine/SceneObject.h"
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchTraceSO.h"
#include "model/Variables.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class GameWindowTest : public ::testing::Test {
protected:
    // The driver has to be chosen before Open, as SDL reads the variable when its video starts. A
    // skip here leaves out the test body, but TearDown still runs and puts the variable back.
    void SetUp() override {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        // Kept as a copy, since the pointer from getenv may no longer hold after setenv.
        if (old) savedDriver_ = old;
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        world.GetLog().SetEcho(false);
        std::string error;
        window = sdl::GameWindow::Open({}, error);
        if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available: " << error;
        window->Attach(world);
        engine::SceneObject* cam = world.CreateObject("Camera");
        cam->AddComponent<engine::Camera>();
        tile.picture = "face:3-2";
        tile.size = {0.5f, 1};
        world.CreateObject("tile")->AddComponent<engine::SpriteRenderer>()->sprite = &tile;
    }
    void TearDown() override {
        // The window goes first, while the world it is attached to still exists.
        window.reset();
        // An empty optional means that the variable was not set before, so it is removed again
        // instead of being given a value.
        if (savedDriver_)
            ::setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }

    // Delivers the events pushed so far and runs one frame.
    void Frame() {
        // Pumping comes before the step so that the world sees the new input in this same frame,
        // and presenting comes last so that the picture shows the step's result.
        ASSERT_TRUE(window->PumpEvents());
        world.Step(1.0f / 60.0f);
        window->Present();
    }
    const engine::Input& In() { return engine::Input::Of(world); }

    // Coordinates are window pixels from the top left. The event is a union, so only the part that
    // belongs to its type is filled; a motion carries no button. SDL copies the event into its
    // queue, so the local one may end here.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // The position is a fraction of the window from 0 to 1, counted from the top left.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    engine::World world;
    engine::Sprite tile;
    std::unique_ptr<sdl::GameWindow> window;
    std::optional<std::string> savedDriver_;
};

TEST_F(GameWindowTest, TheMouseDrivesThePointerInScreenPixelsFromTheBottom) {
    // On a window 960 high, 200 from the top is 960 - 200 = 760 from the bottom.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frame();
    EXPECT_TRUE(In().PrimaryButtonDown());
    EXPECT_EQ(In().PointerPosition(), (engine::Vec2{100, 760}));
    Mouse(SDL_MOUSEMOTION, 150, 300);
    Frame();
    EXPECT_TRUE(In().PrimaryButtonHeld());
    EXPECT_FALSE(In().PrimaryButtonDown());
    EXPECT_EQ(In().PointerPosition(), (engine::Vec2{150, 660}));
    Mouse(SDL_MOUSEBUTTONUP, 150, 300);
    Frame();
    EXPECT_TRUE(In().PrimaryButtonUp());
    EXPECT_EQ(In().TouchCount(), 0);
}

TEST_F(GameWindowTest, OtherButtonsAndMouseEventsMadeFromTouchesAreLeftOut) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, 0, SDL_BUTTON_RIGHT);
    // SDL can make mouse events from touches and marks them with this id; taken as well, they
    // would count one touch twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);  // no press went before it
    Frame();
    EXPECT_FALSE(In().PrimaryButtonDown());
    EXPECT_FALSE(In().PrimaryButtonUp());
    EXPECT_FALSE(In().PrimaryButtonHeld());
}

TEST_F(GameWindowTest, TouchesArriveWithTheirPhasesAndDriveThePointer) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(In().TouchCount(), 1);
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Began);
    // A quarter of 960 from the top is 240, so 720 from the bottom; half of 540 is 270.
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{270, 720}));
    EXPECT_TRUE(In().PrimaryButtonDown());
    Finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f);
    Frame();
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(In().PointerPosition(), (engine::Vec2{135, 480}));
    Finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    Frame();
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(In().PrimaryButtonUp());
    // An ended touch is still listed in the frame that reports its end and is dropped in the next.
    Frame();
    EXPECT_EQ(In().TouchCount(), 0);
    // A finger the window never saw go down is ignored.
    Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 5, 0.1f, 0.1f);
    Frame();
    EXPECT_EQ(In().TouchCount(), 0);
}

TEST_F(GameWindowTest, LosingFocusCancelsTouchesAndLetsTheMouseGoOutsideTheWindow) {
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    Frame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    ASSERT_EQ(In().TouchCount(), 1);
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Canceled);
    EXPECT_FALSE(In().PrimaryButtonUp());  // a cancel is no release
    Frame();
    EXPECT_EQ(In().TouchCount(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    // The button is still held here. The window lets it go and moves the pointer to a negative x,
    // so the release lies outside the picture.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(In().PrimaryButtonUp());
    EXPECT_LT(In().PointerPosition().x, 0);
    // The real release that may follow later changes nothing.
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    Frame();
    EXPECT_FALSE(In().PrimaryButtonUp());
}

TEST_F(GameWindowTest, ResizingToAnyShapeFollowsTheScreenAndKeepsDrawing) {
    const std::pair<int, int> sizes[] = {{540, 960}, {4000, 120}, {120, 4000}, {64, 64}, {1, 1}, {900, 600}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        window->SetSize(w, h);
        Mouse(SDL_MOUSEBUTTONDOWN, w + 50, h + 50);  // beyond the window: no harm
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, -20, -20);
        Frame();
        const engine::Screen& screen = engine::Screen::Of(world);
        // The window keeps a small minimum size.
        EXPECT_EQ(screen.Width(), std::max(w, 64));
        EXPECT_EQ(screen.Height(), std::max(h, 64));
        // Compared with the screen's real size, not with w and h, as the minimum may have changed
        // them: {1, 1} becomes 64 × 64.
        EXPECT_NEAR(engine::Camera::Main(world)->Aspect(), static_cast<float>(screen.Width()) / screen.Height(), 1e-6f);
        const art::Image shown = window->Capture();
        EXPECT_EQ(shown.Width(), screen.Width());
        EXPECT_EQ(shown.Height(), screen.Height());
    }
}

TEST_F(GameWindowTest, AFrameIsDrawnOnlyWhenThePictureChangesOrTheWindowAsks) {
    Frame();
    // The later counts are relative to this one, as the number of draws up to here is only known
    // to be at least one.
    const long first = window->DrawnFrames();
    EXPECT_GE(first, 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(window->DrawnFrames(), first) << "the same picture is not drawn again";

    world.FindObject("tile")->SetPosition({0.25f, 0, 0});
    Frame();
    EXPECT_EQ(window->DrawnFrames(), first + 1);
    const art::Image moved = window->Capture();
    // This extra frame shows that taking a capture does not cause another draw.
    Frame();
    EXPECT_EQ(window->DrawnFrames(), first + 1);

    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        WindowEvent(what);
        // One frame per event, so that each request shows up as a draw of its own: 1 for the move
        // and 3 for these give first + 4.
        Frame();
    }
    EXPECT_EQ(window->DrawnFrames(), first + 4) << "each repaint the window asked for is drawn";
    EXPECT_EQ(window->Capture().Pixels(), moved.Pixels());
}

// The shipped game in the window, abused: resized to extreme shapes mid-round,
// pressed outside the window, touches cancelled in mid-drag. It goes on.
TEST(GameWindowWithTheGame, ExtremeResizesAndStrayInputDoNotStopTheRound) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        // The inner block ends the life of the window and the world before the driver variable is
        // put back.
        std::string error;
        // The frames run on a fixed step: pacing them to the display's rate
        // would only make the test wait.
        sdl::WindowOptions options;
        options.vsync = false;
        options.fpsCap = 0;
        auto window = sdl::GameWindow::Open(options, error);
        if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available: " << error;
        std::vector<engine::ConfigError> errors;
        auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 7, errors);
        ASSERT_TRUE(world);
        world->GetLog().SetEcho(false);
        // A computer in the human's seat, so that the round runs on its own.
        world->Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")
            ->SetTurnPlayAlgorithm(world->Asset<TurnPlayStrategySO>("firstPlayable"));
        world->Asset<FloatVariableSO>("turnDelaySeconds")->SetValue(0);
        window->Attach(*world);
        world->LoadScene("Game");
        auto* trace = world->Asset<MatchTraceSO>("matchTrace");
        const std::pair<int, int> shapes[] = {{540, 960}, {3000, 200}, {200, 3000}, {64, 64}, {960, 540}, {540, 960}};
        // At most 1800 / 60 = 30 s of game time. The loop ends with the first finished round; a
        // round that hangs leaves the count at 0 and fails the check after the loop.
        for (int frame = 0; frame < 1800 && trace->Tally().rounds == 0; ++frame) {
            if (frame % 30 == 0) window->SetSize(shapes[(frame / 30) % 6].first, shapes[(frame / 30) % 6].second);
            if (frame % 7 == 0) {
                SDL_Event e{};
                // Presses come at multiples of 14 and releases at the odd multiples of 7, so they
                // alternate. Neither -500 nor 5000 lies within any of the widths, the largest
                // being 3000.
                e.type = frame % 14 == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = frame % 3 == 0 ? -500 : 5000;
                e.button.y = frame % 2 == 0 ? -500 : 100;
                SDL_PushEvent(&e);
            }
            if (frame % 11 == 0) {
                SDL_Event e{};
                e.type = SDL_FINGERDOWN;
                // The frame number gives each touch a new id. The loss of focus is queued right
                // behind it, so both arrive in one pump and no finger is ever lifted.
                e.tfinger.fingerId = frame;
                e.tfinger.x = 0.5f;
                e.tfinger.y = 0.9f;
                SDL_PushEvent(&e);
                SDL_Event lost{};
                lost.type = SDL_WINDOWEVENT;
                lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                SDL_PushEvent(&lost);
            }
            ASSERT_TRUE(window->PumpEvents());
            world->Step(1.0f / 60.0f);
            window->Present();
        }
        EXPECT_EQ(trace->Tally().rounds, 1);
        // Rules out a round that ended almost at once.
        EXPECT_GT(trace->Tally().plays, 4);
    }
    if (saved)
        ::setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

#endif
