// The small round-end screen helpers: colour setters, the web link and the
// round-end check.
#include <gtest/gtest.h>

#include "platform/device/WebAddressOpener.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"
#include "ui/RoundEndScreenHandler.h"
#include "ui/UIImageColorSetter.h"
#include "ui/UITextColorSetter.h"
#include "ui/URLOpener.h"

namespace {
// One scene serves all tests here. "Own" names no targets, so its setters must fall back on the
// image and text beside them. "Configured" has an image and a text of its own but points at those
// of "Other", so a setter that picks the wrong one shows. targetColor is given both as a reference
// to a colour asset and as plain numbers.
constexpr const char* kScene = R"({"format": 1,
  "assets": [{"id": "gold", "type": "ColorVariableSO", "value": [1, 0.8, 0.1, 0.9]}],
  "scenes": [{"name": "S", "objects": [
    {"name": "Own", "components": [
      {"type": "UIImage", "color": [0, 0, 0, 1]}, {"type": "UIText", "color": [0, 0, 0, 1]},
      {"type": "UIImageColorSetter", "targetColor": "@gold"},
      {"type": "UITextColorSetter", "targetColor": [0, 1, 0, 0.5]}]},
    {"name": "Configured", "components": [
      {"type": "UIImage", "color": [0, 0, 0, 1]}, {"type": "UIText", "color": [0, 0, 0, 1]},
      {"type": "UIImageColorSetter", "targetImageComponent": "#otherImage", "targetColor": "@gold"},
      {"type": "UITextColorSetter", "targetTextComponent": "#otherText", "targetColor": "@gold"}]},
    {"id": "other", "name": "Other", "components": [
      {"type": "UIImage", "id": "otherImage", "color": [0, 0, 0, 1]},
      {"type": "UIText", "id": "otherText", "color": [0, 0, 0, 1]}]},
    {"name": "Link", "components": [{"type": "URLOpener", "urlToOpen": "https://example.org/dominoes"}]},
    {"name": "Bad", "components": [{"type": "URLOpener", "urlToOpen": "file:///etc/passwd"}]},
    {"name": "Screen", "components": [{"type": "RoundEndScreenHandler", "screenItems": [
      {"uiElement": "#other", "timeToTrigger": 1.5, "expectManualTrigger": true}]}]}
  ]}]})";

// Stands in for the device's opener and opens nothing. The address is noted before it is judged,
// so a refused one is in the list too.
struct RecordingOpener : engine::WebAddressOpener {
    std::vector<std::string> opened;
    Result Open(const std::string& address) override {
        opened.push_back(address);
        return IsOpenable(address) ? Result::Opened : Result::Refused;
    }
};

// The two setters name their method differently. if constexpr drops the branch that doesn't fit
// the type, which otherwise would not compile; a type other than UIImageColorSetter needs a
// SetTextColor method.
template <class Setter>
void Recolour(engine::World& world, const char* object) {
    if constexpr (std::is_same_v<Setter, UIImageColorSetter>)
        world.FindObject(object)->GetComponent<Setter>()->SetImageColor();
    else
        world.FindObject(object)->GetComponent<Setter>()->SetTextColor();
}
}  // namespace

TEST(ColorSetters, RecolourTheConfiguredTargetOrTheirOwnElement) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    world->Step(kFrame);
    auto colorOf = [&](const char* object, bool image) {
        auto* o = world->FindObject(object);
        return image ? o->GetComponent<engine::UIImage>()->GetColor() : o->GetComponent<engine::UIText>()->GetColor();
    };
    Recolour<UIImageColorSetter>(*world, "Own");
    Recolour<UITextColorSetter>(*world, "Own");
    EXPECT_EQ(colorOf("Own", true), (engine::Rgba{1, 0.8f, 0.1f, 0.9f}));
    EXPECT_EQ(colorOf("Own", false), (engine::Rgba{0, 1, 0, 0.5f}));

    Recolour<UIImageColorSetter>(*world, "Configured");
    Recolour<UITextColorSetter>(*world, "Configured");
    // The elements beside the setters stay black: a configured target replaces the fallback and is
    // not coloured in addition to it.
    EXPECT_EQ(colorOf("Configured", true), (engine::Rgba{0, 0, 0, 1}));
    EXPECT_EQ(colorOf("Configured", false), (engine::Rgba{0, 0, 0, 1}));
    EXPECT_EQ(colorOf("Other", true), (engine::Rgba{1, 0.8f, 0.1f, 0.9f}));
    EXPECT_EQ(colorOf("Other", false), (engine::Rgba{1, 0.8f, 0.1f, 0.9f}));

    // The colour is read at the call.
    world->Asset<ColorVariableSO>("gold")->value = {0.1f, 0.2f, 0.3f, 1};
    // This setter has already run once with the old gold, so a colour kept from load or from the
    // first call would fail here.
    Recolour<UIImageColorSetter>(*world, "Own");
    EXPECT_EQ(colorOf("Own", true), (engine::Rgba{0.1f, 0.2f, 0.3f, 1}));
}

TEST(URLOpener, PassesTheAddressUnchangedAndReportsARefusal) {
    auto world = MakeTestWorld({kScene});
    auto opener = std::make_shared<RecordingOpener>();
    // Installed before the call that needs it. The test keeps its own shared pointer so that it
    // can read the recorded addresses afterwards.
    engine::WebAddressOpener::Install(*world, opener);
    world->LoadScene("S");
    world->FindObject("Link")->GetComponent<URLOpener>()->OpenSetURL();
    // Comparing the whole list also shows that one call leads to one request.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.org/dominoes"});
    EXPECT_EQ(world->GetLog().ErrorCount(), 0);
    world->FindObject("Bad")->GetComponent<URLOpener>()->OpenSetURL();
    // The file address reached the opener as well, so the component leaves the decision to it and
    // turns the Refused result into one error in the log.
    EXPECT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(world->GetLog().ErrorCount(), 1);
}

// No opener is installed in this world, unlike in the test above. The call must then end in an
// error line that names the address, and not in a crash or in silence.
TEST(URLOpener, OpensNothingInAHeadlessWorld) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    world->FindObject("Link")->GetComponent<URLOpener>()->OpenSetURL();
    // An ASSERT, because back() on an empty log would be undefined.
    ASSERT_EQ(world->GetLog().ErrorCount(), 1);
    EXPECT_EQ(world->GetLog().Lines().back().text, "URLOpener: could not open https://example.org/dominoes");
}

TEST(RoundEndScreenHandler, PerformCheckWritesItsDebugLine) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    // Drops whatever loading the scene has logged, so that the count of one below covers
    // performCheck alone.
    world->GetLog().Clear();
    // No step is taken before the call, so the line doesn't depend on the screen item's 1.5 timer
    // or its manual trigger.
    world->FindObject("Screen")->GetComponent<RoundEndScreenHandler>()->performCheck();
    ASSERT_EQ(world->GetLog().Lines().size(), 1u);
    EXPECT_EQ(world->GetLog().Lines()[0].level, engine::Log::Level::Debug);
    EXPECT_EQ(world->GetLog().Lines()[0].text, "Functioning call, should have been called at round end");
}
