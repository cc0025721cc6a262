/*
 * Checks how UI text is broken into lines, where those lines land in the rectangle, and when they
 * have to be measured again. Each layout test builds a world with one text object, sets its fields
 * through JSON or directly, and reads the outcome from LayOutLines. The first three tests install
 * metrics with a fixed character width first, so the expected numbers can be worked out by hand.
 * The last test needs no layout and looks only at the errors a bad field gives.
 */
#include "platform/ui/UIText.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/TextMetrics.h"
#include "support/TestWorld.h"

namespace {
// The fields are pasted straight after "fontSize": 20, so a non-empty argument must begin with a
// comma or the JSON breaks. Anchor and pivot of 0 keep the rectangle's lower left corner at the
// origin, which the alignment numbers rely on.
std::unique_ptr<engine::World> TextWorld(const std::string& textFields) {
    auto world = MakeTestWorld({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "T", "components": [
      {"type": "UIText", "anchor": [0, 0], "pivot": [0, 0], "size": [200, 100], "fontSize": 20)" +
                                textFields + "}]}]}]}"});
    world->LoadScene("S");
    return world;
}

engine::UIText& TextOf(engine::World& world) { return *world.FindObject("T")->GetComponent<engine::UIText>(); }

// Fixed-width metrics: every character 10 pixels wide at any size.
struct MonospaceMetrics : engine::TextMetrics {
    float LineWidth(std::string_view utf8, float) const override {
        float n = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. "é" is two bytes,
        // of which only the first counts, so it is 10 wide and not 20.
        for (char c : utf8)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) n += 10;
        return n;
    }
    float LineHeight(float pixelSize) const override { return pixelSize; }
};
}  // namespace

TEST(UIText, WrapsAtSpacesAndCutsWordsWiderThanTheRectangle) {
    struct Case {
        const char* text;
        bool wrap;
        // Spaces at a break are dropped: "the quick brown fox" is 19 characters, and " jumps"
        // would make 25, so the break falls before "jumps". A word of 26 letters is cut into 20
        // and 6. Empty text gives no line at all, not one empty line.
        std::vector<std::string> lines;
    };
    // 200 pixels hold 20 characters.
    const Case cases[] = {
        {"short", true, {"short"}},
        {"the quick brown fox jumps over the dog", true, {"the quick brown fox", "jumps over the dog"}},
        {"line one\nline two", true, {"line one", "line two"}},
        {"abcdefghijklmnopqrstuvwxyz", true, {"abcdefghijklmnopqrst", "uvwxyz"}},
        {"ééééééééééééééééééééé", true, {"éééééééééééééééééééé", "é"}},  // cut between characters, not bytes
        {"the quick brown fox jumps over the dog", false, {"the quick brown fox jumps over the dog"}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        auto world = TextWorld(std::string(", \"wrap\": ") + (c.wrap ? "true" : "false"));
        engine::TextMetrics::Install(*world, std::make_shared<MonospaceMetrics>());
        TextOf(*world).SetText(c.text);
        std::vector<std::string> got;
        for (const auto& line : TextOf(*world).LayOutLines()) got.push_back(line.text);
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

TEST(UIText, AlignsLinesInsideItsRectangle) {
    struct Case {
        const char* alignment;
        // The line is 40 wide, so x is 0, (200 - 40) / 2 = 80 or 200 - 40 = 160. Y grows upwards:
        // the top is at 100, at 50 + 10 = 60, or at 20.
        float x, top;  // of the first line, for a 4-character line of 20 pixels height
    };
    const Case cases[] = {{"upperLeft", 0, 100},    {"middleCenter", 80, 60}, {"lowerRight", 160, 20},
                          {"upperRight", 160, 100}, {"lowerLeft", 0, 20},     {"middleLeft", 0, 60}};
    for (const Case& c : cases) {
        auto world = TextWorld(std::string(", \"text\": \"abcd\", \"alignment\": \"") + c.alignment + "\"");
        engine::TextMetrics::Install(*world, std::make_shared<MonospaceMetrics>());
        const auto lines = TextOf(*world).LayOutLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FLOAT_EQ(lines[0].box.x, c.x) << c.alignment;
        EXPECT_FLOAT_EQ(lines[0].box.Top(), c.top) << c.alignment;
        EXPECT_FLOAT_EQ(lines[0].box.width, 40) << c.alignment;
    }
}

TEST(UIText, IsMeasuredAgainOnlyWhenItsTextSizeWidthOrFontChange) {
    // Counts what it measures; `scale` widens every character.
    struct CountingMetrics : MonospaceMetrics {
        explicit CountingMetrics(float s) : scale(s) {}
        float LineWidth(std::string_view utf8, float px) const override {
            ++calls;
            return scale * MonospaceMetrics::LineWidth(utf8, px);
        }
        float scale;
        // Mutable because LineWidth is const in the interface yet has to count.
        mutable int calls = 0;
    };
    auto world = TextWorld(R"(, "text": "the quick brown fox jumps")");
    auto metrics = std::make_shared<CountingMetrics>(1);
    engine::TextMetrics::Install(*world, metrics);
    engine::UIText& text = TextOf(*world);
    // A copy, so the old boxes can still be compared after later layouts. The text is 25
    // characters, 250 pixels, hence two lines.
    const auto first = text.LayOutLines();
    ASSERT_EQ(first.size(), 2u);
    const int measured = metrics->calls;
    EXPECT_GT(measured, 0);
    EXPECT_EQ(text.LayOutLines().size(), 2u);
    text.Owner().SetLocalPosition({30, 40, 0});  // moving needs no measuring
    EXPECT_FLOAT_EQ(text.LayOutLines()[0].box.x - first[0].box.x, 30);
    EXPECT_EQ(metrics->calls, measured);

    text.SetText("the quick");
    EXPECT_EQ(text.LayOutLines().size(), 1u);
    EXPECT_GT(metrics->calls, measured);
    text.fontSize = 40;
    // A font size of 40 doubles the height of 20; the scale of 0.5 below brings it back to 20.
    EXPECT_FLOAT_EQ(text.LayOutLines()[0].box.height, 2 * first[0].box.height);
    text.Owner().SetLocalScale(0.5f);  // the world's scale changes the pixel size too
    EXPECT_FLOAT_EQ(text.LayOutLines()[0].box.height, first[0].box.height);
    text.size = {100, 100};
    EXPECT_EQ(text.LayOutLines().size(), 2u);  // 50 pixels: "the" and "quick" no longer fit together

    // A new font, even one made where the old one was, is measured afresh.
    metrics.reset();
    engine::TextMetrics::Install(*world, std::make_shared<CountingMetrics>(0.5f));
    // At half width "the quick" takes 9 * 5 = 45 pixels and fits into the 50 again. Widths kept
    // from the old metrics would still give two lines.
    EXPECT_EQ(text.LayOutLines().size(), 1u);
    EXPECT_FLOAT_EQ(text.LayOutLines()[0].box.width, 45);
}

TEST(UIText, HeadlessMetricsKeepWrappedLinesWithinTheWidth) {
    auto world = TextWorld(R"(, "text": "Dominoes for four players in two teams, with a double-six set.")");
    for (const auto& line : TextOf(*world).LayOutLines()) EXPECT_LE(line.box.width, 200.0f) << line.text;
    // Without this check the loop above would also pass on an empty layout or a single short line.
    EXPECT_GT(TextOf(*world).LayOutLines().size(), 1u);
}

TEST(UIText, AnUnknownAlignmentIsAConfigurationError) {
    const auto errors = ConfigErrorsOf({R"({"format": 1, "scenes": [{"name": "S", "objects": [
      {"components": [{"type": "UIText", "alignment": "centre"}]}]}]})"});
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the field and offer a valid value, so whoever edits the file can
    // correct it.
    EXPECT_NE(errors[0].find("alignment"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("middleCenter"), std::string::npos) << errors[0];
}
