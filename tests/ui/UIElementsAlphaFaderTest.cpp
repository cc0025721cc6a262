/*
 * Checks how a fade moves the alpha of a group of graphics, frame by frame. Each test builds a
 * small world through Fader, starts a fade, then steps time by hand and reads the alphas back. The
 * fade runs as a routine of the world, so the tests learn that it has ended when the count of
 * running routines drops to zero.
 */
#include "ui/UIElementsAlphaFader.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"

namespace {
// Two images and a text, faded over one second, at the given alphas.
struct Fader {
    std::unique_ptr<engine::World> world;
    UIElementsAlphaFader* fader = nullptr;
    std::vector<engine::UIGraphic*> elements;  // images, then the text

    // With withElements false only the fader's lists are empty; the three graphics still exist, so
    // Alpha can still be read.
    Fader(float a0, float a1, float a2, bool withElements = true) {
        auto color = [](float a) { return "[0.2, 0.4, 0.6, " + std::to_string(a) + "]"; };
        std::string lists = withElements ? R"("imagesToFade": ["#i0", "#i1"], "textsToFade": ["#t"])"
                                         : R"("imagesToFade": [], "textsToFade": [])";
        world = MakeTestWorld({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "F", "components": [
          {"type": "UIImage", "id": "i0", "color": )" +
                               color(a0) + R"(},
          {"type": "UIImage", "id": "i1", "color": )" +
                               color(a1) + R"(},
          {"type": "UIText", "id": "t", "color": )" +
                               color(a2) + R"(},
          {"type": "UIElementsAlphaFader", "fadeDuration": 1, )" +
                               lists + "}]}]}]}"});
        world->LoadScene("S");
        auto* object = world->FindObject("F");
        fader = object->GetComponent<UIElementsAlphaFader>();
        // Indices follow the component order of the scene: 0 and 1 are the images, 2 is the text.
        // The cast skips components that are not graphics. The pointers stay usable only while
        // world lives.
        for (auto& c : object->Components())
            if (auto* g = dynamic_cast<engine::UIGraphic*>(c.get())) elements.push_back(g);
        world->Step(kFrame);
    }
    float Alpha(size_t i) const { return elements[i]->GetColor().a; }
    bool Running() const { return world->Routines().RunningCount() > 0; }
    // Gives 0 when nothing is running at the call and -1 when the routine outlasts the limit, so a
    // fade that does not end fails a test instead of hanging it.
    int FramesUntilDone(int limit = 600) {
        for (int i = 0; i <= limit; ++i) {
            if (!Running()) return i;
            world->Step(kFrame);
        }
        return -1;
    }
};
}  // namespace

TEST(UIElementsAlphaFader, FadesAllElementsToTheTargetKeepingTheirColour) {
    for (bool fadeIn : {true, false}) {
        Fader f(fadeIn ? 0.0f : 1.0f, fadeIn ? 0.0f : 1.0f, fadeIn ? 0.0f : 1.0f);
        fadeIn ? f.fader->FadeInElements() : f.fader->FadeOutElements();
        EXPECT_EQ(f.Alpha(0), fadeIn ? 0.0f : 1.0f);  // nothing changes before the next frame
        ASSERT_GE(f.FramesUntilDone(), 0);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(f.Alpha(i), fadeIn ? 1.0f : 0.0f) << i;
            EXPECT_EQ(f.elements[i]->GetColor().r, 0.2f);
            EXPECT_EQ(f.elements[i]->GetColor().b, 0.6f);
        }
    }
}

TEST(UIElementsAlphaFader, EachFrameClosesAGrowingShareOfTheDistance) {
    Fader f(0.5f, 0.5f, 0.5f);
    f.fader->FadeInElements();
    f.world->Step(kFrame);
    // t = frame time / 1 s + 0.5; alpha = 0.5 + 0.5 t
    EXPECT_NEAR(f.Alpha(0), 0.5f + 0.5f * (kFrame + 0.5f), 1e-5f);
    // Called while the fade-in is still running. With a frame of 1/60 s, alpha is 0.7583 here, t
    // is 0.0167 + 0.2417 = 0.2583, and the next alpha is about 0.5624. A fade-in still at work
    // would pull it up again.
    f.fader->FadeOutElements();
    const float before = f.Alpha(0);
    f.world->Step(kFrame);
    // Only the new fade ran: t = frame time + |alpha − 1|; alpha = before − before t

    EXPECT_NEAR(f.Alpha(0), before - before * (kFrame + (1 - before)), 1e-5f);
}

TEST(UIElementsAlphaFader, TheLastElementDecidesWhetherTheFadeGoesOn) {
    struct Case {
        const char* name;
        float a0, a1, a2;
        // False leaves the fader nothing to fade, yet its routine still takes one frame to end.
        bool withElements;
        int frames;        // frames until the routine has ended
        float imageAfter;  // the first image's alpha then
    };
    const Case cases[] = {
        {"no elements: one frame", 0, 0, 0, false, 1, 0},
        {"already at one: one pass", 1, 1, 1, true, 1, 1},
        // The text lands at 1 in the first pass; the images stay short.
        {"text ahead of the images", 0, 0, 0.99f, true, 1, kFrame},
    };
    for (const Case& c : cases) {
        Fader f(c.a0, c.a1, c.a2, c.withElements);
        f.fader->FadeInElements();
        EXPECT_EQ(f.FramesUntilDone(), c.frames) << c.name;
        EXPECT_NEAR(f.Alpha(0), c.imageAfter, 1e-5f) << c.name;
    }
}
