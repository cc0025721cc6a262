/*
 * Draws the named icons and checks their size, how much of the square is inked, that the on and
 * off forms differ, and that an unknown name or a size of zero yields no image.
 */
#include "game/art/IconArt.h"

#include <gtest/gtest.h>

#include "game/art/TileArt.h"

namespace {

int InkedPixels(const art::Image& image) {
    int inked = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) inked += image.At(x, y).a > 0.5f;
    return inked;
}

}  // namespace

TEST(IconArt, EveryIconIsDrawnInsideItsSquareAndOnDiffersFromOff) {
    for (const char* name : {"icon:gear", "icon:musicOn", "icon:musicOff", "icon:soundOn", "icon:soundOff"}) {
        const auto icon = art::DrawPicture(name, 64, 64);
        ASSERT_TRUE(icon) << name;
        EXPECT_EQ(icon->Width(), 64);
        EXPECT_EQ(icon->Height(), 64);
        const int inked = InkedPixels(*icon);
        // Of 4096 pixels, more than 204 and fewer than 2048 must be inked, so neither a stray mark
        // nor a filled block passes.
        EXPECT_GT(inked, 64 * 64 / 20) << name;
        EXPECT_LT(inked, 64 * 64 / 2) << name;
        EXPECT_LT(icon->At(0, 0).a, 0.1f) << name << ": the corners stay clear";
    }
    EXPECT_NE(art::DrawIcon("icon:musicOn", 48)->Pixels(), art::DrawIcon("icon:musicOff", 48)->Pixels());
    EXPECT_NE(art::DrawIcon("icon:soundOn", 48)->Pixels(), art::DrawIcon("icon:soundOff", 48)->Pixels());
    EXPECT_FALSE(art::DrawIcon("icon:violin", 48));
    EXPECT_FALSE(art::DrawIcon("icon:gear", 0));
}
