/*
 * Checks how keyboard focus moves over a screen's buttons and when the screen counts as shown.
 * FocusScreen loads a scene with scripted input, and Press feeds it one key and steps the world
 * past it. The tests then read the focus index, the buttons' scales and the click counts. The
 * index is a position in the configured button list, inactive buttons included, and -1 means that
 * nothing has the focus.
 */
#include "platform/ui/KeyboardButtonFocus.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "support/TestWorld.h"

namespace {
// A screen of four buttons in focus order A, B, C, D.
constexpr const char* kScene = R"({"format": 1,
  "scenes": [{"name": "S", "objects": [
    {"id": "screen", "name": "Screen", "components": [
      {"type": "KeyboardButtonFocus", "buttons": ["#a", "#b", "#c", "#d"]}], "children": [
      {"id": "a", "name": "A", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "b", "name": "B", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "c", "name": "C", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "d", "name": "D", "components": [{"type": "UIImage"}, {"type": "UIButton"}]}]}
  ]}]})";

// The same screen over a shade, which starts transparent.
constexpr const char* kShadedScene = R"({"format": 1,
  "scenes": [{"name": "S", "objects": [
    {"id": "screen", "name": "Screen", "components": [
      {"type": "KeyboardButtonFocus", "buttons": ["#a", "#b", "#c", "#d"], "shade": "#shadeImage"}], "children": [
      {"id": "a", "name": "A", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "b", "name": "B", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "c", "name": "C", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
      {"id": "d", "name": "D", "components": [{"type": "UIImage"}, {"type": "UIButton"}]}]},
    {"name": "Shade", "components": [{"type": "UIImage", "id": "shadeImage", "color": [0, 0, 0, 0]}]}
  ]}]})";

// Shares the input object with the world, so that keys can be scheduled after it is installed.
struct FocusScreen {
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input = std::make_shared<engine::HeadlessInput>();
    engine::KeyboardButtonFocus* focus = nullptr;

    explicit FocusScreen(const char* scene = kScene) : world(MakeTestWorld({scene})) {
        world->LoadScene("S");
        engine::Input::Install(*world, input);
        // One frame before the tests look, so that the focus component has settled its first
        // focus.
        world->Step(kFrame);
        focus = world->FindObject("Screen")->GetComponent<engine::KeyboardButtonFocus>();
    }
    // Finds inactive buttons too, which the tests rely on to switch them back on. An unknown name
    // gives null, and callers do not check for it.
    engine::SceneObject* Button(const char* name) {
        for (engine::SceneObject* child : world->FindObject("Screen")->Children())
            if (child->Name() == name) return child;
        return nullptr;
    }
    void Press(const char* key) {
        // The key is set for the frame after the current count, and the two steps carry the world
        // past that frame. Without the offset the key would be due in a frame already counted.
        input->ScheduleKey(world->GetTime().FrameCount() + 1, key);
        world->Step(kFrame);
        world->Step(kFrame);
    }
};

}  // namespace

TEST(KeyboardButtonFocus, PassesOverInactiveButtonsBothWays) {
    FocusScreen s;
    s.Button("B")->SetActive(false);
    s.Button("C")->SetActive(false);
    EXPECT_EQ(s.focus->FocusIndex(), 0);
    // From A at 0 the focus passes over B and C to D at 3. The next Tab wraps to 0, and Up takes
    // the same path backwards: 0 wraps to 3, then 3 goes back to 0.
    s.Press("Tab");
    EXPECT_EQ(s.focus->FocusIndex(), 3);
    s.Press("Tab");
    EXPECT_EQ(s.focus->FocusIndex(), 0);
    s.Press("Up");
    EXPECT_EQ(s.focus->FocusIndex(), 3);
    s.Press("Up");
    EXPECT_EQ(s.focus->FocusIndex(), 0);
}

TEST(KeyboardButtonFocus, AFocusedButtonThatGoesInactiveHandsTheFocusOn) {
    FocusScreen s;
    int clicks = 0;
    s.Button("D")->GetComponent<engine::UIButton>()->onClick.AddListener([&clicks] { ++clicks; });
    s.Press("Down");
    s.Press("Down");
    ASSERT_EQ(s.focus->FocusIndex(), 2);
    s.Button("C")->SetActive(false);
    // No key is pressed here: a plain frame is enough to move the focus from C at 2 to the next
    // active button, D at 3.
    s.world->Step(kFrame);
    EXPECT_EQ(s.focus->FocusIndex(), 3);
    // The focused button is shown enlarged. C must return to its normal size although it lost the
    // focus by going inactive.
    EXPECT_GT(s.Button("D")->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(s.Button("C")->LocalScale().x, 1.0f);
    s.Press("Return");
    EXPECT_EQ(clicks, 1);

    // None left to focus: keys do nothing until one comes back.
    for (const char* name : {"A", "B", "D"}) s.Button(name)->SetActive(false);
    s.Press("Tab");
    EXPECT_EQ(s.focus->FocusIndex(), -1);
    s.Press("Return");
    EXPECT_EQ(clicks, 1);
    s.Button("B")->SetActive(true);
    // The key after B returns finds it from the unfocused state, where there is no current
    // position to move on from.
    s.Press("Tab");
    EXPECT_EQ(s.focus->FocusIndex(), 1);
}

TEST(KeyboardButtonFocus, AScreenWithAShadeIsShownOnlyWhileItsShadeShows) {
    FocusScreen s(kShadedScene);
    int clicks = 0;
    s.Button("A")->GetComponent<engine::UIButton>()->onClick.AddListener([&clicks] { ++clicks; });
    auto* shade = s.world->FindObject("Shade")->GetComponent<engine::UIImage>();

    // Its buttons take taps, but with the shade transparent the screen is down.
    EXPECT_EQ(s.focus->FocusIndex(), -1);
    EXPECT_FALSE(engine::KeyboardButtonFocus::AnyShown(*s.world));
    s.Press("Return");
    EXPECT_EQ(clicks, 0);

    // A barely visible shade is already enough to bring the screen up, and the focus starts at the
    // first button.
    shade->SetAlpha(0.05f);
    s.world->Step(kFrame);
    EXPECT_EQ(s.focus->FocusIndex(), 0);
    EXPECT_TRUE(engine::KeyboardButtonFocus::AnyShown(*s.world));
    s.Press("Return");
    EXPECT_EQ(clicks, 1);

    // A hidden shade takes the screen down again, and its focus with it.
    s.world->FindObject("Shade")->SetActive(false);
    // The shade's alpha is still 0.05; its object being inactive is what hides it. The focus
    // enlargement must be undone as well, not just the index.
    s.world->Step(kFrame);
    EXPECT_EQ(s.focus->FocusIndex(), -1);
    EXPECT_FLOAT_EQ(s.Button("A")->LocalScale().x, 1.0f);
    s.Press("Return");
    EXPECT_EQ(clicks, 1);
}
