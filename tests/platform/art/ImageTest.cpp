/*
 * Tests the software image: pixel blending, antialiased shapes, and saving and loading as PNG.
 * Drawing is judged by the alpha it leaves, either at single pixels or summed over the image and
 * compared with the exact area of the shape. File functions return an empty string on success and
 * a message on failure. A failed read must leave the caller's image as it was.
 */
#include "platform/art/Image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using art::Color;
using art::Image;

// A fully covered pixel adds 1 and an edge pixel its fraction, so an opaque shape on an empty
// image sums to its area in pixels.
double AlphaSum(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).a;
    return sum;
}

// The process id keeps test processes that run at the same time from using each other's files.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("dominoes-" + std::to_string(getpid()) + "-" + name);
}

TEST(Image, StartsTransparentAtTheRequestedSize) {
    const Image image(7, 3);
    EXPECT_EQ(image.Width(), 7);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_EQ(image.Pixels().size(), 7u * 3u * 4u);
    EXPECT_EQ(AlphaSum(image), 0.0);
    // A negative side gives an image without pixels instead of a huge allocation.
    EXPECT_EQ(Image(-2, 5).Pixels().size(), 0u);
}

TEST(Image, BlendsWithStraightAlpha) {
    struct Case {
        Color below, drawn;
        float coverage;
        Color expected;
    };
    // Alpha adds up as drawn + below * (1 - drawn), with drawn being opacity times coverage. Two
    // half layers therefore give 0.5 + 0.5 * 0.5 = 0.75, and coverage 0 leaves the pixel alone.
    const Case cases[] = {
        // Over an opaque pixel the colours mix by the drawn opacity.
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, 1, {0.5f, 0, 0.5f, 1}},
        // Coverage and opacity combine.
        {{0, 0, 1, 1}, {1, 0, 0, 1}, 0.25f, {0.25f, 0, 0.75f, 1}},
        // Over a transparent pixel the colour stays as drawn; only alpha is partial.
        {{0, 0, 0, 0}, {1, 1, 1, 0.5f}, 1, {1, 1, 1, 0.5f}},
        // Two half layers make three quarters, still of the same colour.
        {{1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, 1, {1, 1, 1, 0.75f}},
        {{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}, 0, {0.2f, 0.4f, 0.6f, 1}},
    };
    for (const Case& c : cases) {
        Image image(1, 1);
        image.Set(0, 0, c.below);
        image.BlendPixel(0, 0, c.drawn, c.coverage);
        const Color got = image.At(0, 0);
        // Pixels are stored as bytes, so both Set and BlendPixel may round; one and a half byte
        // steps leave room for that.
        const float tolerance = 1.5f / 255;
        EXPECT_NEAR(got.r, c.expected.r, tolerance);
        EXPECT_NEAR(got.g, c.expected.g, tolerance);
        EXPECT_NEAR(got.b, c.expected.b, tolerance);
        EXPECT_NEAR(got.a, c.expected.a, tolerance);
    }
}

// Antialiased shapes cover the area they should: too little or too much
// coverage at the edges shows as a wrong total.
TEST(Image, ShapesCoverTheirGeometricArea) {
    constexpr double kPi = 3.14159265358979;
    struct Case {
        const char* name;
        void (*draw)(Image&);
        double area;
    };
    const Case cases[] = {
        {"circle",
         [](Image& i) {
             i.FillCircle(40.3f, 39.7f, 21.5f, {1, 1, 1, 1});
         },
         kPi * 21.5 * 21.5},
        {"rounded rect",
         [](Image& i) {
             // The arguments are edges, not a size: 70 - 10.5 = 59.5 wide and 61.25 - 12 = 49.25
             // high. Each corner loses its 9 by 9 square less a quarter disc, which makes (4 - pi)
             // * 81 for the four.
             i.FillRoundedRect(10.5f, 12, 70, 61.25f, 9, {1, 1, 1, 1});
         },
         59.5 * 49.25 - (4 - kPi) * 81},
        {"ring",
         [](Image& i) {
             // A stroke of 6 is centred on radius 25, so the ring lies between radii 22 and 28.
             i.StrokeCircle(40, 40, 25, 6, {1, 1, 1, 1});
         },
         kPi * (28 * 28 - 22 * 22)},
        {"line",
         [](Image& i) {
             // Round caps add two half discs of radius 2, together pi * 4, to the 4 px wide band.
             i.DrawLine(10, 20, 60, 50, 4, {1, 1, 1, 1});
         },
         std::hypot(50.0, 30.0) * 4 + kPi * 4},
    };
    for (const Case& c : cases) {
        Image image(80, 80);
        c.draw(image);
        EXPECT_NEAR(AlphaSum(image), c.area, c.area * 0.01) << c.name;
    }
}

TEST(Image, EdgesAreAntialiasedNotStepped) {
    Image image(40, 40);
    image.FillCircle(20, 20, 12.3f, {0, 0, 0, 1});
    EXPECT_EQ(image.At(20, 20).a, 1.0f);
    EXPECT_EQ(image.At(0, 0).a, 0.0f);
    // Pixel 32 has its centre at 32.5, 0.2 px outside the edge, so 0.3 of it is covered.
    EXPECT_NEAR(image.At(32, 20).a, 0.3f, 0.01f);
    // Pixel 31 has its centre about 0.8 px inside the edge at 32.3 and is full; pixel 33 lies
    // about 1.2 px outside and stays empty.
    EXPECT_EQ(image.At(31, 20).a, 1.0f);
    EXPECT_EQ(image.At(33, 20).a, 0.0f);
}

TEST(Image, PngRoundTripKeepsEveryByte) {
    Image image(9, 5);
    image.FillCircle(4.5f, 2.5f, 3, {0.9f, 0.2f, 0.1f, 0.6f});
    // The two opposite corners get different colours, so flipped rows or columns would show in the
    // byte comparison.
    image.Set(0, 0, {0.1f, 0.2f, 0.3f, 0.4f});
    image.Set(8, 4, {1, 1, 1, 1});
    const auto path = TempPath("roundtrip.png");
    ASSERT_EQ(art::WritePng(image, path.string()), "");
    Image back;
    ASSERT_EQ(art::ReadPng(path.string(), back), "");
    std::filesystem::remove(path);
    EXPECT_EQ(back.Width(), 9);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Pixels(), image.Pixels());
}

TEST(Image, ReportsFilesItCannotWriteOrRead) {
    const auto missingDir = TempPath("no-such-dir") / "a.png";
    const std::string writeError = art::WritePng(Image(2, 2), missingDir.string());
    EXPECT_NE(writeError.find(missingDir.string()), std::string::npos) << writeError;
    // PNG has no zero-sized images, so an empty one must be refused.
    EXPECT_NE(art::WritePng(Image(), TempPath("empty.png").string()), "");

    // Its width of 3 serves as the mark that the failed reads below did not replace the image.
    Image kept(3, 1);
    EXPECT_NE(art::ReadPng(missingDir.string(), kept), "");
    EXPECT_EQ(kept.Width(), 3);

    const auto notPng = TempPath("not.png");
    {
        std::FILE* f = std::fopen(notPng.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("hello, not a picture", f);
        // Closing flushes the buffered text, which has to be on disk before ReadPng opens the
        // file.
        std::fclose(f);
    }
    EXPECT_NE(art::ReadPng(notPng.string(), kept), "");
    EXPECT_EQ(kept.Width(), 3);
    std::filesystem::remove(notPng);
}

}  // namespace
