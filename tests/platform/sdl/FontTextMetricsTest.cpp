/*
 * Measures text with the real font, compares the results with the headless estimates and checks
 * that width grows with text length and size.
 */
#if DOMINOES_HAS_SDL

#include "platform/sdl/SdlFonts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FontTextMetrics, MeasuresTheRealFontCloseToTheHeadlessEstimates) {
    auto fonts = std::make_shared<sdl::Fonts>();
    if (!fonts->Available()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    const sdl::FontTextMetrics real(fonts);
    const engine::HeadlessTextMetrics estimate;
    for (const char* text : {"Team A won the match", "Puntuación 125", "1234567890"}) {
        SCOPED_TRACE(text);
        const float width = real.LineWidth(text, 28);
        EXPECT_GT(width, 0);
        // The margin is a share of the measured width: a text 200 wide may differ from its
        // estimate by 30.
        EXPECT_NEAR(width, estimate.LineWidth(text, 28), 0.15f * width);
    }
    EXPECT_NEAR(real.LineHeight(28), estimate.LineHeight(28), 2);
    EXPECT_EQ(real.LineWidth("", 28), 0);
    // Longer texts are wider; bigger sizes are wider.
    EXPECT_LT(real.LineWidth("ab", 20), real.LineWidth("abc", 20));
    EXPECT_LT(real.LineWidth("abc", 20), real.LineWidth("abc", 40));
}

}  // namespace

#endif
