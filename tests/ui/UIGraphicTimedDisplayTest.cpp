#include "ui/UIGraphicTimedDisplay.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "support/TestWorld.h"

namespace {
struct Display {
    std::unique_ptr<engine::World> world;
    UIGraphicTimedDisplay* display = nullptr;
    engine::UIImage* image = nullptr;
    std::vector<std::string> events;

    // Times in seconds; the graphic starts at `alpha`.
    Display(float delay, float show, float wait, float dismiss, float target, bool autoDismiss, float alpha) {
        world = MakeTestWorld({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "G", "components": [
          {"type": "UIImage", "id": "image", "color": [1, 0.5, 0.25, )" +
                               std::to_string(alpha) + R"(]},
          {"type": "UIGraphicTimedDisplay", "targetGraphic": "#image", "delayTime": )" +
                               std::to_string(delay) + R"(, "displayTime": )" + std::to_string(show) +
                               R"(, "dismissWaitTime": )" + std::to_string(wait) + R"(, "dismissTime": )" +
                               std::to_string(dismiss) + R"(, "fadeTargetAlpha": )" + std::to_string(target) +
                               R"(, "autoDismiss": )" + (autoDismiss ? "true" : "false") + "}]}]}]}"});
        world->LoadScene("S");
        display = world->FindObject("G")->GetComponent<UIGraphicTimedDisplay>();
        image = world->FindObject("G")->GetComponent<engine::UIImage>();
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        display->onGraphicWillStartDelayForFadingIn.AddListener(note("delay"));
        display->onGraphicWillStartToFadeIn.AddListener(note("fadeIn"));
        display->onGraphicFinishedFadingIn.AddListener(note("shown"));
        display->onGraphicWillStartFadingOut.AddListener(note("fadeOut"));
        display->onGraphicFinishedFadingOut.AddListener(note("hidden"));
        world->Step(kFrame);  // a frame time to fade by
    }
    // Steps until `event` has been raised; returns the frames it took, or -1.
    int FramesUntil(const std::string& event, int limit = 600) {
        for (int i = 0; i <= limit; ++i) {
            if (std::find(events.begin(), events.end(), event) != events.end()) return i;
            world->Step(kFrame);
        }
        return -1;
    }
};
}  // namespace

TEST(UIGraphicTimedDisplay, AutoDismissRaisesTheFiveEventsInOrderAndKeepsTheColour) {
    Display d(0.5f, 0.5f, 0.5f, 0.5f, 1, true, 0);
    d.display->DisplayGraphic();
    EXPECT_EQ(d.events, std::vector<std::string>{"delay"});
    EXPECT_NEAR(d.FramesUntil("fadeIn"), 30, 1);
    EXPECT_NEAR(d.FramesUntil("shown"), 30, 2);
    EXPECT_GE(d.image->GetColor().a, 1.0f);
    EXPECT_NEAR(d.FramesUntil("fadeOut"), 30, 2);
    EXPECT_NEAR(d.FramesUntil("hidden"), 30, 2);
    EXPECT_EQ(d.events, (std::vector<std::string>{"delay", "fadeIn", "shown", "fadeOut", "hidden"}));
    EXPECT_LE(d.image->GetColor().a, 0.0f);
    EXPECT_GT(d.image->GetColor().a, -kFrame / 0.5f - 1e-4f);  // at most one step below zero, left there
    EXPECT_EQ(d.image->GetColor().r, 1);
    EXPECT_EQ(d.image->GetColor().g, 0.5f);
    EXPECT_EQ(d.image->GetColor().b, 0.25f);
}

TEST(UIGraphicTimedDisplay, WithoutAutoDismissStopsAtTheTargetUntilDismissed) {
    Display d(0, 1, 0, 1, 0.6f, false, 0);
    d.display->DisplayGraphic();
    ASSERT_GE(d.FramesUntil("shown"), 0);
    for (int i = 0; i < 120; ++i) d.world->Step(kFrame);
    EXPECT_EQ(d.events, (std::vector<std::string>{"delay", "fadeIn", "shown"}));
    EXPECT_GE(d.image->GetColor().a, 0.6f);
    EXPECT_LT(d.image->GetColor().a, 0.6f + kFrame + 1e-4f);
    d.display->DismissGraphic();
    ASSERT_GE(d.FramesUntil("hidden"), 0);
    EXPECT_EQ(d.events, (std::vector<std::string>{"delay", "fadeIn", "shown", "fadeOut", "hidden"}));
}

TEST(UIGraphicTimedDisplay, FadeDurationsFollowTheRateNotTheTarget) {
    struct Case {
        const char* name;
        float startAlpha, target, show, dismiss;
        int framesToShow, framesToHide;
    };
    const Case cases[] = {
        // Half the opacity at a rate of one per two seconds: about one second.
        {"half target", 0, 0.5f, 2, 1, 60, 30},
        // Above one: set to one first, then the full dismiss time.
        {"over-bright", 1.3f, 1, 1, 1, 0, 60},
        // A graphic at or above the target is not changed by the fade-in.
        {"already shown", 0.8f, 0.5f, 1, 0.5f, 0, 24},
    };
    for (const Case& c : cases) {
        Display d(0, c.show, 0, c.dismiss, c.target, true, c.startAlpha);
        d.display->DisplayGraphic();
        EXPECT_NEAR(d.FramesUntil("shown"), c.framesToShow, 4) << c.name;
        if (c.startAlpha >= c.target) {
            EXPECT_EQ(d.image->GetColor().a, c.startAlpha) << c.name;
        }
        EXPECT_NEAR(d.FramesUntil("hidden"), c.framesToHide, 4) << c.name;
    }
}

TEST(UIGraphicTimedDisplay, AFadeInStartsFromTheNegativeRestOfAFadeOut) {
    Display d(0, 1, 0, 1, 1, false, -0.05f);
    d.display->DisplayGraphic();
    ASSERT_GE(d.FramesUntil("fadeIn"), 0);  // the fade's first increase comes with its start
    EXPECT_NEAR(d.image->GetColor().a, -0.05f + kFrame, 1e-5f);
}

// A zero duration has no rate: the fade completes in the step that starts it.
TEST(UIGraphicTimedDisplay, ZeroDurationsCompleteAtOnce) {
    Display d(0, 0, 0, 0, 0.7f, true, 0);
    d.display->DisplayGraphic();
    ASSERT_GE(d.FramesUntil("shown", 3), 0);
    ASSERT_GE(d.FramesUntil("hidden", 3), 0);
    EXPECT_EQ(d.image->GetColor().a, 0.0f);
}

// Scenes leave out what is the same for most graphics: a display given only
// its graphic shows it fully at once and keeps it until dismissed.
TEST(UIGraphicTimedDisplay, FieldsLeftOutShowTheGraphicFullyAtOnceAndKeepIt) {
    auto world = MakeTestWorld({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "G", "components": [
      {"type": "UIImage", "id": "image", "color": [1, 1, 1, 0]},
      {"type": "UIGraphicTimedDisplay", "targetGraphic": "#image"}]}]}]})"});
    world->LoadScene("S");
    auto* display = world->FindObject("G")->GetComponent<UIGraphicTimedDisplay>();
    auto* image = world->FindObject("G")->GetComponent<engine::UIImage>();
    bool dismissed = false;
    display->onGraphicWillStartFadingOut.AddListener([&] { dismissed = true; });
    display->DisplayGraphic();
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    for (int i = 0; i < 120; ++i) world->Step(kFrame);
    EXPECT_FALSE(dismissed);
    EXPECT_EQ(image->GetColor().a, 1.0f);
}
