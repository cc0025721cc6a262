/*
 * Checks the drawn pictures by reading their pixels back instead of comparing them with stored
 * images. Tile faces are read by counting dark blobs in each half, the felt by statistics over its
 * green channel, and the guidance sprites and panels by sampling opacity and colour at telling
 * places. The drawing functions are called directly and also by name through DrawPicture, which
 * must give the same pixels for a face. Wrong names must give no picture, and sizes of zero or
 * less an empty one.
 */
#include "game/art/TileArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using art::Color;
using art::Image;

// Dark and mostly opaque. The weighted sum is perceived brightness, so a grey of 0.3 counts as pip
// and one of 0.4 does not; the opacity test keeps transparent corners from counting as black.
bool IsPipPixel(Color c) { return c.a > 0.5f && 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 0.35f; }

// Counts the separate dark blobs (4-connected) within rows [top, bottom).
int CountPips(const Image& image, int top, int bottom) {
    std::vector<char> seen(static_cast<size_t>(image.Width() * image.Height()), 0);
    auto index = [&](int x, int y) { return static_cast<size_t>(y * image.Width() + x); };
    int blobs = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (seen[index(x, y)] || !IsPipPixel(image.At(x, y))) continue;
            ++blobs;
            // A flood fill with its own stack, which takes in the whole blob so that it is counted
            // once.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    // The fill stays within the band of rows as well as the image, so a dark shape
                    // crossing the limit is cut there and cannot join blobs of the other half.
                    if (nx < 0 || nx >= image.Width() || ny < top || ny >= bottom) continue;
                    if (seen[index(nx, ny)] || !IsPipPixel(image.At(nx, ny))) continue;
                    // Marked when pushed, not when popped, so a pixel reached from two neighbours
                    // enters the stack once.
                    seen[index(nx, ny)] = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    }
    return blobs;
}

// Pips on the top and bottom halves, leaving out the band of the divider.
std::pair<int, int> CountHalves(const Image& face) {
    const int w = face.Width();
    // At width 100 the halves are rows 0 to 89 and 110 to 199; the twenty rows between them hold
    // the divider, which would otherwise count as a blob.
    return {CountPips(face, 0, w * 9 / 10), CountPips(face, w * 11 / 10, 2 * w)};
}

TEST(TileArt, FaceTableShowsTheLargerNumberOnTopAtEverySize) {
    // The small width is the hard case: pips that run together there would be counted as fewer.
    for (int width : {24, 100}) {
        const auto table = art::DrawTileFaceTable(width);
        ASSERT_EQ(table.size(), 7u);
        // The table is a triangle: row a holds the faces a/0 to a/a, which makes 28 tiles in all.
        for (int a = 0; a <= 6; ++a) {
            ASSERT_EQ(table[a].size(), static_cast<size_t>(a + 1));
            for (int b = 0; b <= a; ++b) {
                const Image& face = table[a][b];
                ASSERT_EQ(face.Width(), width);
                ASSERT_EQ(face.Height(), 2 * width);
                EXPECT_EQ(CountHalves(face), std::pair(a, b)) << a << "/" << b << " at width " << width;
            }
        }
    }
}

TEST(TileArt, FacePutsTheLargerNumberOnTopWhateverTheArgumentOrder) {
    EXPECT_EQ(CountHalves(art::DrawTileFace(2, 5, 64)), std::pair(5, 2));
    EXPECT_EQ(art::DrawTileFace(2, 5, 64).Pixels(), art::DrawTileFace(5, 2, 64).Pixels());
}

TEST(TileArt, ClassicPipLayoutsAreSymmetricAboutTheCentre) {
    for (int pips = 0; pips <= 6; ++pips) {
        const auto spots = art::PipLayout(pips);
        ASSERT_EQ(spots.size(), static_cast<size_t>(pips));
        for (const art::PipSpot& s : spots) {
            // Looks for the partner through the centre of the unit square: a spot at (0.25, 0.25)
            // needs one at (0.75, 0.75). A spot at (0.5, 0.5) is its own partner.
            bool mirrored = false;
            for (const art::PipSpot& t : spots)
                mirrored |= std::abs(s.x + t.x - 1) < 1e-6f && std::abs(s.y + t.y - 1) < 1e-6f;
            EXPECT_TRUE(mirrored) << pips << " pips";
        }
    }
    EXPECT_TRUE(art::PipLayout(7).empty());
    EXPECT_TRUE(art::PipLayout(-1).empty());
}

// A tile sprite must cover its whole rectangle except for the rounded corners,
// or the felt shows through.
TEST(TileArt, TilesAreOpaqueInsideWithTransparentCorners) {
    const int w = 80, h = 160;
    const std::vector<std::pair<std::string, Image>> tiles{{"face", art::DrawTileFace(6, 6, w)},
                                                           {"blank face", art::DrawTileFace(0, 0, w)},
                                                           {"back", art::DrawTileBack(w)}};
    for (const auto& [name, tile] : tiles) {
        ASSERT_EQ(tile.Width(), w) << name;
        ASSERT_EQ(tile.Height(), h) << name;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
            EXPECT_EQ(tile.At(x, y).a, 0.0f) << name << " corner " << x << "," << y;
        // 16 pixels at this width. Of the four 16 by 16 corner squares only the outermost pixel is
        // checked, as the curve and its soft edge run through the rest.
        const int corner = w / 5;  // a little more than the corner radius
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inCorner = (x < corner || x >= w - corner) && (y < corner || y >= h - corner);
                if (!inCorner) {
                    ASSERT_EQ(tile.At(x, y).a, 1.0f) << name << " at " << x << "," << y;
                }
            }
    }
}

TEST(TileArt, BackAndFacesDiffer) {
    EXPECT_NE(art::DrawTileBack(40).Pixels(), art::DrawTileFace(0, 0, 40).Pixels());
    EXPECT_NE(art::DrawTileFace(3, 1, 40).Pixels(), art::DrawTileFace(3, 2, 40).Pixels());
}

TEST(TileArt, FeltIsDeterministicSubtleGreenNoise) {
    // The last argument picks the noise: the same number must repeat the picture to the pixel, and
    // another must change it.
    const Image felt = art::DrawFelt(128, 96, 5);
    ASSERT_EQ(felt.Width(), 128);
    ASSERT_EQ(felt.Height(), 96);
    EXPECT_EQ(felt.Pixels(), art::DrawFelt(128, 96, 5).Pixels());
    EXPECT_NE(felt.Pixels(), art::DrawFelt(128, 96, 6).Pixels());

    double sum = 0, sumSquares = 0;
    for (int y = 0; y < felt.Height(); ++y)
        for (int x = 0; x < felt.Width(); ++x) {
            const Color c = felt.At(x, y);
            ASSERT_EQ(c.a, 1.0f);
            ASSERT_GT(c.g, c.r);
            ASSERT_GT(c.g, c.b);
            sum += c.g;
            sumSquares += c.g * c.g;
        }
    const double n = felt.Width() * felt.Height();
    const double mean = sum / n;
    // Standard deviation from the two running sums, divided by the mean so that the limits do not
    // depend on how bright the felt is. A mean green of 0.4 with a deviation of 0.008 gives 0.02,
    // inside the allowed range.
    const double spread = std::sqrt(sumSquares / n - mean * mean) / mean;
    EXPECT_GT(spread, 0.005) << "no texture";
    EXPECT_LT(spread, 0.08) << "too noisy";
}

// Repeated side by side, the felt must show no seam: the step from the last
// column to the first is no bigger than a step between neighbouring columns.
TEST(TileArt, FeltTilesWithoutSeams) {
    const Image felt = art::DrawFelt(100, 70, 3);
    // Mean difference in green between two columns, row by row. Averaging keeps a single odd pixel
    // from deciding the result.
    auto columnStep = [&](int a, int b) {
        double d = 0;
        for (int y = 0; y < felt.Height(); ++y) d += std::abs(felt.At(a, y).g - felt.At(b, y).g);
        return d / felt.Height();
    };
    auto rowStep = [&](int a, int b) {
        double d = 0;
        for (int x = 0; x < felt.Width(); ++x) d += std::abs(felt.At(x, a).g - felt.At(x, b).g);
        return d / felt.Width();
    };
    double inside = 0;
    // The roughest step between neighbours sets the limit, so the seam is judged by the felt's own
    // texture and not by a fixed number.
    for (int x = 0; x + 1 < felt.Width(); ++x) inside = std::max(inside, columnStep(x, x + 1));
    EXPECT_LE(columnStep(felt.Width() - 1, 0), inside);
    inside = 0;
    for (int y = 0; y + 1 < felt.Height(); ++y) inside = std::max(inside, rowStep(y, y + 1));
    EXPECT_LE(rowStep(felt.Height() - 1, 0), inside);
}

// The guidance sprites are tinted by their renderers, so they are white; and
// they fit inside their square, so nothing is cut off at its border.
TEST(TileArt, GuidanceSpritesAreWhiteShapesInsideTheirSquare) {
    struct Case {
        const char* name;
        std::function<Image(int)> draw;
        bool solidCentre;
    };
    const Case cases[] = {
        {"playable area", art::DrawPlayableArea, true},
        {"input marker", art::DrawInputMarker, true},
        {"line dot", art::DrawLineDot, true},
        {"turn indicator", art::DrawTurnIndicator, false},
    };
    for (const Case& c : cases) {
        // The small size is where a soft edge is most likely to reach the border.
        for (int size : {16, 90}) {
            const Image sprite = c.draw(size);
            ASSERT_EQ(sprite.Width(), size) << c.name;
            ASSERT_EQ(sprite.Height(), size) << c.name;
            double opacity = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const Color p = sprite.At(x, y);
                    opacity += p.a;
                    // The colour of a fully transparent pixel is not seen, so only pixels with
                    // some opacity must be white.
                    if (p.a > 0) {
                        ASSERT_GT(std::min({p.r, p.g, p.b}), 0.99f) << c.name << " at " << x << "," << y;
                    }
                    if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
                        ASSERT_EQ(p.a, 0.0f) << c.name << " touches its border at " << x << "," << y;
                    }
                }
            // A sprite that is blank or nearly so would pass the checks above. At size 16 the
            // opacities must add up to more than 25.6.
            EXPECT_GT(opacity, 0.1 * size * size) << c.name;
            // For the even sizes used this is the pixel just below and right of the exact centre.
            const float centre = sprite.At(size / 2, size / 2).a;
            if (c.solidCentre) {
                EXPECT_GT(centre, 0.2f) << c.name;
            } else {
                EXPECT_EQ(centre, 0.0f) << c.name << " should be a ring";
            }
        }
    }
}

TEST(TileArt, RoundedPanelHasItsBorderAtTheEdgeAndFillInside) {
    const Color fill{0.1f, 0.2f, 0.3f, 0.8f}, border{0.9f, 0.7f, 0.4f, 1};
    const Image panel = art::DrawRoundedPanel(120, 50, 12, fill, border, 4);
    ASSERT_EQ(panel.Width(), 120);
    ASSERT_EQ(panel.Height(), 50);
    EXPECT_EQ(panel.At(0, 0).a, 0.0f);
    // Row 1 lies within the 4 pixel border and row 25 in the middle of the panel. The channels
    // compared are ones in which fill and border differ by much more than the tolerance.
    const Color edge = panel.At(60, 1), inside = panel.At(60, 25);
    EXPECT_NEAR(edge.r, border.r, 0.01f);
    EXPECT_NEAR(edge.a, 1.0f, 0.01f);
    EXPECT_NEAR(inside.b, fill.b, 0.01f);
    EXPECT_NEAR(inside.a, fill.a, 0.01f);
    // With a border width of 0 the same edge pixel must show the fill.
    const Image plain = art::DrawRoundedPanel(120, 50, 12, fill, border, 0);
    EXPECT_NEAR(plain.At(60, 1).r, fill.r, 0.01f);
}

TEST(TileArt, DrawsPicturesByName) {
    // A tile takes its height from its width, so the 0 given here is ignored: width 40 gives
    // height 80, while the felt below uses the height it is given.
    const auto face = art::DrawPicture("face:3-5", 40, 0);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Pixels(), art::DrawTileFace(5, 3, 40).Pixels());
    EXPECT_EQ(art::DrawPicture("back", 40, 0)->Height(), 80);
    const auto felt = art::DrawPicture("felt", 64, 32);
    ASSERT_TRUE(felt);
    EXPECT_EQ(felt->Height(), 32);
    // A name that gives no picture falls back to an empty image and fails on the width, instead of
    // reading an empty optional.
    for (const char* name : {"playableArea", "inputMarker", "lineDot", "turnIndicator"})
        EXPECT_EQ(art::DrawPicture(name, 30, 0).value_or(art::Image()).Width(), 30) << name;
    // The whole name must fit the pattern: a number above 6, a missing or negative one, an extra
    // digit, another separator or a capital letter is refused.
    for (const char* name : {"face:7-1", "face:6-", "face:6-44", "face:6_4", "Back", "", "face:-1-2"})
        EXPECT_FALSE(art::DrawPicture(name, 30, 30)) << name;
}

TEST(TileArt, SizesOfZeroOrLessGiveEmptyImages) {
    EXPECT_EQ(art::DrawTileFace(1, 1, 0).Pixels().size(), 0u);
    EXPECT_EQ(art::DrawTileBack(-4).Pixels().size(), 0u);
    EXPECT_EQ(art::DrawFelt(0, 10).Pixels().size(), 0u);
    EXPECT_EQ(art::DrawTurnIndicator(0).Pixels().size(), 0u);
    EXPECT_EQ(art::DrawRoundedPanel(10, -1, 2, {}, {}, 1).Pixels().size(), 0u);
}

}  // namespace
