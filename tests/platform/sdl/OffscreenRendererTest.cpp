/*
 * Renders small draw lists off screen and reads the pixels back to see what was drawn. A typical
 * test takes an empty list from List, adds commands and gives it to Draw, which sorts it, renders
 * it and returns the image; InkOf then boils the image down to a count and a bounding box of the
 * pixels that are not background. The view and the renderer have to agree on the size, 200 × 300
 * unless a test changes both.
 */
#if DOMINOES_HAS_SDL

#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "game/art/GamePictures.h"
#include "platform/engine/World.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlCanvas.h"

using engine::DrawList;
using engine::PixelRect;

namespace {

// The bounds start inside out, so the first pixel found sets all four. With no ink they stay that
// way and mean nothing, so count has to be looked at first.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Pixels that differ from the background, and where they lie.
Ink InkOf(const art::Image& image, art::Color background) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const art::Color c = image.At(x, y);
            // The channel differences are added up and alpha is left out: 0.01 on each of the
            // three makes 0.03 and passes as background, 0.02 on each makes 0.06 and is ink.
            if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) < 0.05f)
                continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class OffscreenRendererTest : public ::testing::Test {
protected:
    OffscreenRendererTest() {
        world.GetLog().SetEcho(false);
        world.SetService<art::PictureSource>(std::make_shared<GamePictures>());
        std::string error;
        renderer = sdl::OffscreenRenderer::Create(200, 300, error, &world);
        // A constructor cannot hold a fatal check, so a failed Create is only recorded here.
        EXPECT_TRUE(renderer) << error;
        view.pixelWidth = 200;
        view.pixelHeight = 300;
    }
    DrawList List() const {
        DrawList list(view);
        list.SetClearColor({0, 0, 0, 1});
        return list;
    }
    art::Image Draw(DrawList& list) {
        // Sorting puts the commands in drawing order before the renderer goes through them.
        list.Sort();
        renderer->Draw(list);
        return renderer->Pixels();
    }

    engine::World world;
    engine::CameraView view;
    std::unique_ptr<sdl::OffscreenRenderer> renderer;
    const art::Color black{0, 0, 0, 1};
};

TEST_F(OffscreenRendererTest, ClearsToTheBackgroundAndBlendsRectangles) {
    DrawList list = List();
    list.SetClearColor({0, 0, 1, 1});
    list.AddRect({10, 20, 30, 40}, {1, 0, 0, 0.5f}, 0);
    const art::Image image = Draw(list);
    ASSERT_EQ(image.Width(), 200);
    ASSERT_EQ(image.Height(), 300);
    EXPECT_NEAR(image.At(5, 5).b, 1, 0.01f);
    // Half red over full blue gives 0.5 of each. The box has hard edges: exactly 30 × 40 = 1200
    // pixels change, and its last row is 20 + 40 - 1 = 59.
    const art::Color inside = image.At(25, 40);
    EXPECT_NEAR(inside.r, 0.5f, 0.02f);
    EXPECT_NEAR(inside.b, 0.5f, 0.02f);
    const Ink ink = InkOf(image, {0, 0, 1, 1});
    EXPECT_EQ(ink.count, 30 * 40);
    EXPECT_EQ(ink.minX, 10);
    EXPECT_EQ(ink.maxY, 59);
}

TEST_F(OffscreenRendererTest, DrawsSpritesInsideTheirQuadTurnedAndTinted) {
    struct Case {
        const char* what;
        float rotation;
        PixelRect expected;
    };
    const Case cases[] = {
        {"upright", 0, {76, 102, 48, 96}},
        {"on its side", 90, {52, 126, 96, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list = List();
        engine::DrawCommand cmd;
        cmd.picture = "back";
        cmd.center = {100, 150};
        cmd.size = {48, 96};
        cmd.rotationDegrees = c.rotation;
        list.Add(cmd);
        const Ink ink = InkOf(Draw(list), black);
        ASSERT_GT(ink.count, 0);
        // Antialiased edges may leave the outermost row or column blank.
        EXPECT_NEAR(ink.minX, c.expected.x, 2);
        EXPECT_NEAR(ink.minY, c.expected.y, 2);
        // Right and Bottom lie one past the last pixel, while maxX and maxY are the last pixel
        // itself.
        EXPECT_NEAR(ink.maxX, c.expected.Right() - 1, 2);
        EXPECT_NEAR(ink.maxY, c.expected.Bottom() - 1, 2);
    }
}

TEST_F(OffscreenRendererTest, TintsWhitePicturesWithTheCommandColour) {
    DrawList list = List();
    list.AddImage("inputMarker", {50, 50, 100, 100}, {0, 1, 0, 1}, 0);
    // The tint multiplies: white times green keeps the green and takes the red to 0.
    const art::Color centre = Draw(list).At(100, 100);
    EXPECT_LT(centre.r, 0.05f);
    EXPECT_GT(centre.g, 0.9f);
}

TEST_F(OffscreenRendererTest, DrawsTextInsideItsBoxAsAligned) {
    if (!sdl::Fonts().Available()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    const PixelRect box{10, 100, 180, 40};
    auto inkFor = [&](engine::HorizontalAlign align) {
        DrawList list = List();
        list.AddText("Dominó 12", 24, {1, 1, 1, 1}, box, align, false, 0);
        return InkOf(Draw(list), black);
    };
    const Ink left = inkFor(engine::HorizontalAlign::Left);
    const Ink centre = inkFor(engine::HorizontalAlign::Center);
    const Ink right = inkFor(engine::HorizontalAlign::Right);
    for (const Ink& ink : {left, centre, right}) {
        ASSERT_GT(ink.count, 50);
        EXPECT_GE(ink.minX, box.x);
        EXPECT_LE(ink.maxX, box.Right());
        EXPECT_GE(ink.minY, box.y);
        EXPECT_LE(ink.maxY, box.Bottom());
    }
    // The box runs from 10 to 190, with its middle at 100. Text must start within 4 pixels of the
    // left edge or end within 6 of the right one.
    EXPECT_LT(left.minX, 14);
    EXPECT_GT(right.maxX, 184);
    EXPECT_NEAR((centre.minX + centre.maxX) / 2.0, 100, 3);
}

TEST_F(OffscreenRendererTest, WrapsLongTextsAtTheBoxWidth) {
    if (!sdl::Fonts().Available()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    const std::string text = "The round was locked: nobody could play";
    DrawList wrapped = List();
    wrapped.AddText(text, 20, {1, 1, 1, 1}, {20, 50, 160, 200}, engine::HorizontalAlign::Left, true, 0,
                    engine::VerticalAlign::Top);
    const Ink ink = InkOf(Draw(wrapped), black);
    // A line not broken would run past the box's right edge at 20 + 160 = 180 into the 20 pixels
    // left on the surface.
    EXPECT_LE(ink.maxX, 180);
    EXPECT_GT(ink.maxY - ink.minY, 40);  // more than one line
}

TEST_F(OffscreenRendererTest, AnUnknownPictureIsReportedOnceAndSkipped) {
    for (int i = 0; i < 3; ++i) {
        DrawList list = List();
        list.AddImage("no-such-picture", {0, 0, 50, 50}, {1, 1, 1, 1}, 0);
        EXPECT_EQ(InkOf(Draw(list), black).count, 0);
    }
    // Each of the three frames asks for the picture, yet the log holds one error.
    EXPECT_EQ(world.GetLog().ErrorCount(), 1);
}

TEST_F(OffscreenRendererTest, DrawsAPictureOncePerSizeAndFewNewSizesPerFrame) {
    for (int frame = 0; frame < 5; ++frame) {
        DrawList list = List();
        list.AddImage("lineDot", {0, 0, 40, 40}, {1, 1, 1, 1}, 0);
        Draw(list);
    }
    EXPECT_EQ(renderer->TextureCount(), 1u);
    // A frame that shows one picture at twenty sizes still draws it at each.
    DrawList growing = List();
    // Sizes run from 41 to 60. At most six new textures may come from this one frame, on top of
    // the one for size 40.
    for (int i = 0; i < 20; ++i) growing.AddImage("lineDot", {0, 0, 41.0f + i, 41.0f + i}, {1, 1, 1, 1}, 0);
    EXPECT_GT(InkOf(Draw(growing), black).count, 60 * 60 / 2);
    EXPECT_LE(renderer->TextureCount(), 1u + 6u);
}

TEST_F(OffscreenRendererTest, QuarterTurnsAndMirrorsMatchTheRenderersOwnTurn) {
    // A tile face is not symmetric: the larger number is on top.
    auto draw = [&](float rotation, bool flipX) {
        DrawList list = List();
        engine::DrawCommand cmd;
        cmd.picture = "face:6-1";
        cmd.center = {100, 150};
        cmd.size = {60, 120};
        cmd.rotationDegrees = rotation;
        cmd.flipX = flipX;
        list.Add(cmd);
        return Draw(list);
    };
    for (auto [rotation, flipX] : {std::pair{90.0f, false}, std::pair{-90.0f, false}, std::pair{180.0f, true}}) {
        SCOPED_TRACE(rotation);
        const art::Image exact = draw(rotation, flipX);
        // Off a quarter turn by a hair: the renderer turns the upright picture.
        const art::Image turned = draw(rotation + 0.2f, flipX);
        const Ink a = InkOf(exact, black), b = InkOf(turned, black);
        // A turn of 0.2 degrees moves the end of the tile, 60 pixels from the centre, by about 0.2
        // pixels, well within the 2 allowed.
        EXPECT_NEAR(a.minX, b.minX, 2);
        EXPECT_NEAR(a.maxY, b.maxY, 2);
        // The six's pips pull the dark pixels' centre to the same side in both.
        auto darkCentre = [](const art::Image& image, const Ink& ink) {
            double sx = 0, sy = 0;
            int n = 0;
            for (int y = ink.minY; y <= ink.maxY; ++y)
                for (int x = ink.minX; x <= ink.maxX; ++x)
                    if (image.At(x, y).r < 0.4f) sx += x, sy += y, ++n;
            // The result is the offset of the dark pixels' mean from the middle of the ink box.
            // With no dark pixel it is 0 / 0, not a number, and the checks below fail.
            return std::pair{sx / n - (ink.minX + ink.maxX) / 2.0, sy / n - (ink.minY + ink.maxY) / 2.0};
        };
        const auto [ax, ay] = darkCentre(exact, a);
        const auto [bx, by] = darkCentre(turned, b);
        EXPECT_GT(std::hypot(ax, ay), 5);
        // This is the cosine of the angle between the two offsets; 0.95 allows about 18 degrees,
        // while a turn to the opposite side would give about -1.
        EXPECT_GT((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by)), 0.95);
    }
}

TEST_F(OffscreenRendererTest, SurvivesExtremeSurfaceShapes) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{4000, 60}, std::pair{60, 4000}}) {
        ASSERT_TRUE(renderer->Resize(w, h));
        // The view has to follow the new size, as the list works out its pixels from it. The
        // commands go in by rising order, 0 to 2, so they need no Sort.
        engine::CameraView shaped;
        shaped.pixelWidth = w;
        shaped.pixelHeight = h;
        DrawList list(shaped);
        list.AddWorldSprite("felt", {0, 0}, {6, 10}, 0, {1, 1, 1, 1}, 0);
        list.AddWorldSprite("face:6-6", {0, 0}, {0.5f, 1}, 37, {1, 1, 1, 1}, 1);
        list.AddText("x", 30, {1, 1, 1, 1}, {0, 0, 10, 10}, engine::HorizontalAlign::Center, true, 2);
        renderer->Draw(list);
        EXPECT_EQ(renderer->Pixels().Width(), w);
    }
}

}  // namespace

#endif
