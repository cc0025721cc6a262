#if DOMINOES_HAS_SDL

// Layout facts read off screenshots of the shipped game: the pictures of the
// played tiles are where the table geometry puts them, and nothing the table
// draws lies outside the window, for the screen shapes the game is made for.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/Variables.h"
#include "platform/art/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestWorld.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

// Cases print as their name in test listings.
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

// The felt is green; tile faces are ivory with dark pips and backs dark red.
bool IsFelt(const art::Color& c) { return c.g > c.r + 0.12f && c.g > c.b + 0.05f; }

class ScreenshotLayout : public testing::TestWithParam<Shape> {
protected:
    // The shipped game with a computer player in the human's seat, played
    // until at least `tiles` tiles lie still on the table.
    void PlayUntil(int tiles, uint64_t seed) {
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(DOMINOES_CONFIG_DIR, seed, errors);
        ASSERT_TRUE(world) << errors.front().ToString();
        world->GetLog().SetEcho(false);
        world->Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")
            ->SetTurnPlayAlgorithm(world->Asset<TurnPlayStrategySO>("firstPlayable"));
        engine::Screen::Of(*world).SetSize(GetParam().width, GetParam().height);
        std::string error;
        renderer = sdl::OffscreenRenderer::Create(GetParam().width, GetParam().height, error, world.get());
        ASSERT_TRUE(renderer) << error;
        renderer->InstallTextMetrics(*world);
        world->LoadScene("Game");
        table = world->Asset<DominoesRuntimeSetSO>("tableSet");
        auto* animating = world->Asset<BoolVariableSO>("tableIsAnimatingPlay");
        for (int i = 0; i < 20000; ++i) {
            world->Step(kFrame);
            if (table->ItemsCount() >= tiles && !animating->SOValue()) break;
        }
        ASSERT_GE(table->ItemsCount(), tiles);
    }
    art::Image Shoot() {
        renderer->Draw(engine::DrawList::Build(*world));
        return renderer->Pixels();
    }
    // Where the geometry puts a tile on the screen: its transform through
    // the camera, in render pixels (origin top-left).
    std::array<engine::Vec2, 4> QuadOf(const DominoTileValues* tile) const {
        const engine::SceneObject& o = tile->Owner();
        const auto* r = o.GetComponent<engine::SpriteRenderer>();
        const engine::Camera* camera = engine::Camera::Main(*world);
        const engine::Vec3 scale = o.LossyScale();
        const float hw = 0.5f * r->sprite->size.x * std::fabs(scale.x),
                    hh = 0.5f * r->sprite->size.y * std::fabs(scale.y);
        std::array<engine::Vec2, 4> quad;
        const engine::Vec3 local[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
        for (int i = 0; i < 4; ++i) {
            const engine::Vec3 w = o.Position() + engine::RotateZ(local[i], o.Rotation());
            const engine::Vec3 s = camera->WorldToScreenPoint(w);
            quad[i] = {s.x, static_cast<float>(GetParam().height) - s.y};
        }
        return quad;
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<sdl::OffscreenRenderer> renderer;
    DominoesRuntimeSetSO* table = nullptr;
};

TEST_P(ScreenshotLayout, PlayedTilesArePaintedWhereTheGeometryPutsThem) {
    PlayUntil(12, 4);
    const art::Image shot = Shoot();
    for (DominoTileValues* tile : table->items) {
        SCOPED_TRACE(tile->tileValues().ToString());
        const auto q = QuadOf(tile);
        // Sample the tile's inside on a grid, a little in from its edges.
        int inside = 0, felt = 0;
        for (float u = 0.15f; u < 0.9f; u += 0.1f)
            for (float v = 0.1f; v < 0.95f; v += 0.1f) {
                const engine::Vec2 top = q[0] + (q[1] - q[0]) * u, bottom = q[3] + (q[2] - q[3]) * u;
                const engine::Vec2 p = top + (bottom - top) * v;
                ++inside;
                if (IsFelt(shot.At(static_cast<int>(p.x), static_cast<int>(p.y)))) ++felt;
            }
        EXPECT_EQ(felt, 0) << "of " << inside << " samples inside the tile, " << felt << " show felt";
    }
    // Between the tiles the felt shows: the table is not painted over.
    int feltPixels = 0;
    for (int y = 0; y < shot.Height(); y += 4)
        for (int x = 0; x < shot.Width(); x += 4) feltPixels += IsFelt(shot.At(x, y)) ? 1 : 0;
    EXPECT_GT(feltPixels, shot.Width() * shot.Height() / 16 / 3);
}

TEST_P(ScreenshotLayout, NothingTheTableDrawsLiesOutsideTheWindow) {
    PlayUntil(16, 9);
    const engine::DrawList list = engine::DrawList::Build(*world);
    const engine::PixelRect surface = list.Surface();
    EXPECT_EQ(list.OffSurfaceCount(), 0u) << "something was placed wholly off the screen";
    for (const engine::DrawCommand& c : list.Commands()) {
        // The felt and full-screen backdrops are meant to reach past the edges.
        if (c.picture == "felt" || c.kind != engine::DrawCommand::Kind::Sprite) continue;
        const engine::PixelRect b = c.Bounds();
        EXPECT_TRUE(surface.Contains({b.x + 1, b.y + 1, b.w - 2, b.h - 2}))
            << c.picture << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
    // The picture is the window's size, every row painted.
    const art::Image shot = Shoot();
    ASSERT_EQ(shot.Width(), GetParam().width);
    ASSERT_EQ(shot.Height(), GetParam().height);
}

TEST_P(ScreenshotLayout, NoHandsTilesOverlap) {
    PlayUntil(4, 9);
    for (int h = 0; h < 4; ++h) {
        const auto* hand = world->Asset<DominoesRuntimeSetSO>("hand" + std::to_string(h));
        for (size_t i = 0; i < hand->items.size(); ++i)
            for (size_t j = i + 1; j < hand->items.size(); ++j) {
                // The tiles of a hand lie side by side: their quads' boxes must not overlap.
                auto box = [this](const DominoTileValues* t) {
                    const auto q = QuadOf(t);
                    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
                    for (const auto& p : q) {
                        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                    }
                    return std::array<float, 4>{x0, y0, x1, y1};
                };
                const auto a = box(hand->items[i]), b = box(hand->items[j]);
                const bool overlap =
                    a[0] < b[2] - 0.5f && b[0] < a[2] - 0.5f && a[1] < b[3] - 0.5f && b[1] < a[3] - 0.5f;
                EXPECT_FALSE(overlap) << "hand " << h << ": tiles " << i << " and " << j;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotLayout,
                         testing::Values(Shape{"standard", 540, 960}, Shape{"tall", 540, 1260}, Shape{"wide", 720, 960},
                                         Shape{"hidpi", 1080, 1920}, Shape{"veryTall", 360, 1400},
                                         Shape{"landscape", 1000, 560}),
                         [](const testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

}  // namespace

#endif
