// The table of the shipped Game scene, headless: where the hands lie for
// the screen shapes the layout is designed for, and where the played tiles
// end up after whole rounds with the real animation.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/HouseAdsPresenter.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/RoundEndChecker.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kHands[] = {"hand0", "hand1", "hand2", "hand3"};

// The shipped game on a screen of the given size, with a computer player in
// the human's seat so that rounds play on their own.
std::unique_ptr<engine::World> MakeGame(int width, int height, uint64_t seed = 1) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, seed, errors);
    if (!world) {
        ADD_FAILURE() << errors.front().ToString();
        return nullptr;
    }
    world->GetLog().SetEcho(false);
    world->Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")
        ->SetTurnPlayAlgorithm(world->Asset<TurnPlayStrategySO>("firstPlayable"));
    engine::Screen::Of(*world).SetSize(width, height);
    world->LoadScene("Game");
    return world;
}

template <class T>
T* FindInScene(engine::World& world) {
    for (engine::SceneObject* o : world.AllObjects())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

struct ShapeCase {
    const char* name;
    int width, height;
};

// Cases print as their name in test listings.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class GameTableLayoutShapes : public testing::TestWithParam<ShapeCase> {};

// Every tile of every hand is drawn whole on the screen, the human's face up
// and the others face down, and the hands do not overlap one another.
void ExpectHandsInsideTheView(engine::World& world, int handSize) {
    const engine::DrawList list = engine::DrawList::Build(world);
    std::vector<engine::PixelRect> handBounds;
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(kHands[seat]);
        auto* hand = world.Asset<DominoesRuntimeSetSO>(kHands[seat]);
        if (handSize >= 0) {
            ASSERT_EQ(hand->ItemsCount(), handSize);
        }
        if (hand->items.empty()) return;
        engine::PixelRect bounds{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f;
        for (DominoTileValues* tile : hand->items) {
            auto* renderer = tile->Owner().GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(renderer && renderer->sprite);
            if (seat == 0)
                EXPECT_EQ(renderer->sprite->picture, "face:" + tile->tileValues().ToString());
            else
                EXPECT_EQ(renderer->sprite->picture, "back");
            // The draw command of this tile: same picture, centred on the tile.
            const engine::Vec2 center = list.View().WorldToRender(tile->Owner().Position().xy());
            auto command = std::find_if(list.Commands().begin(), list.Commands().end(), [&](const auto& d) {
                return d.picture == renderer->sprite->picture && std::fabs(d.center.x - center.x) < 0.5f &&
                       std::fabs(d.center.y - center.y) < 0.5f;
            });
            ASSERT_NE(command, list.Commands().end()) << "tile " << tile->tileValues().ToString() << " not drawn";
            const engine::PixelRect box = command->Bounds();
            EXPECT_TRUE(list.Surface().Contains(box)) << "tile " << tile->tileValues().ToString() << " at " << box.x
                                                      << "," << box.y << " size " << box.w << "x" << box.h;
            bounds.x = std::min(bounds.x, box.x);
            bounds.y = std::min(bounds.y, box.y);
            right = std::max(right, box.Right());
            bottom = std::max(bottom, box.Bottom());
        }
        bounds.w = right - bounds.x;
        bounds.h = bottom - bounds.y;
        handBounds.push_back(bounds);
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(handBounds[a].Intersects(handBounds[b])) << kHands[a] << " overlaps " << kHands[b];
    // The human's hand at the bottom, then right, top, left.
    EXPECT_GT(handBounds[0].y, handBounds[1].Bottom());
    EXPECT_GT(handBounds[1].x, handBounds[2].Right());
    EXPECT_LT(handBounds[2].Bottom(), handBounds[3].y);
    EXPECT_LT(handBounds[3].Right(), handBounds[1].x);
}

}  // namespace

TEST_P(GameTableLayoutShapes, HandsAreLaidOutInsideTheView) {
    const ShapeCase& c = GetParam();
    auto world = MakeGame(c.width, c.height);
    ASSERT_TRUE(world);
    for (int i = 0; i < 3; ++i) world->Step(kFrame);  // the deal comes a frame after the first
    ExpectHandsInsideTheView(*world, 7);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameTableLayoutShapes,
                         testing::Values(ShapeCase{"Standard", 540, 960}, ShapeCase{"StandardLarge", 1080, 1920},
                                         ShapeCase{"Tallest", 450, 1050}, ShapeCase{"Wide", 750, 1000},
                                         ShapeCase{"Square", 900, 900}),
                         [](const testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

namespace {

// A tile on the table in the holder's unscaled units.
struct PlacedTile {
    const DominoTileValues* tile;
    engine::Vec2 center;
    float angle;  // degrees
    // Axis-aligned extent: the line only turns by quarter turns.
    float halfWidth, halfHeight;
};

PlacedTile Place(const DominoTileValues* tile) {
    const engine::SceneObject& o = tile->Owner();
    const float angle = o.LocalRotation();
    const bool across = std::fabs(std::remainder(angle, 180.0f)) > 45.0f;
    return {tile, o.LocalPosition().xy(), angle, across ? 0.5f : 0.25f, across ? 0.25f : 0.5f};
}

float OverlapArea(const PlacedTile& a, const PlacedTile& b) {
    const float w = std::min(a.center.x + a.halfWidth, b.center.x + b.halfWidth) -
                    std::max(a.center.x - a.halfWidth, b.center.x - b.halfWidth);
    const float h = std::min(a.center.y + a.halfHeight, b.center.y + b.halfHeight) -
                    std::max(a.center.y - a.halfHeight, b.center.y - b.halfHeight);
    return std::max(0.0f, w) * std::max(0.0f, h);
}

// Gap between the two boxes (0 when they touch).
float Gap(const PlacedTile& a, const PlacedTile& b) {
    const float dx = std::fabs(a.center.x - b.center.x) - a.halfWidth - b.halfWidth;
    const float dy = std::fabs(a.center.y - b.center.y) - a.halfHeight - b.halfHeight;
    return std::max(dx, dy);
}

// Where the half showing `firstValue` lies (the tile's top at angle 0).
engine::Vec2 FirstHalf(const PlacedTile& p) {
    const engine::Vec3 up = engine::RotateZ({0, 0.25f, 0}, p.angle);
    return {p.center.x + up.x, p.center.y + up.y};
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Whole rounds with the real animation: when a round is over, the tiles of
// the line lie where they touch their neighbours without overlapping, every
// tile turns the number it shares with its neighbour toward it, the table has
// shrunk as the line grew, and the whole line is still on the screen.
// The lowest pixel row any tile of the human's hand is drawn on.
float HumanHandBottom(engine::World& world) {
    const engine::DrawList list = engine::DrawList::Build(world);
    float bottom = 0;
    for (DominoTileValues* tile : world.Asset<DominoesRuntimeSetSO>("hand0")->items) {
        const engine::Vec2 center = list.View().WorldToRender(tile->Owner().Position().xy());
        for (const auto& d : list.Commands())
            if (std::fabs(d.center.x - center.x) < 0.5f && std::fabs(d.center.y - center.y) < 0.5f)
                bottom = std::max(bottom, d.Bounds().Bottom());
    }
    return bottom;
}

TEST(GameTableLayout, AdvertBannerStripIsKeptClearOfTheHumansHand) {
    auto world = MakeGame(540, 960);
    ASSERT_TRUE(world);
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    const float before = HumanHandBottom(*world);
    ASSERT_GT(before, 960 - 100) << "the hand reaches into the strip the banner will take";
    // Headless runs have no advert SDK; the banner's height is published here
    // as the presenter does when a banner shows.
    FindInScene<HouseAdsPresenter>(*world)->SetEnabled(false);
    world->Asset<FloatVariableSO>("bannerHeightInPoints")->value = 100;  // 100 px at the reference size
    world->Step(kFrame);
    EXPECT_LE(HumanHandBottom(*world), 960 - 100);
    ExpectHandsInsideTheView(*world, 7);
    world->Asset<FloatVariableSO>("bannerHeightInPoints")->value = 0;  // the banner goes away
    world->Step(kFrame);
    EXPECT_NEAR(HumanHandBottom(*world), before, 0.5f);
}

TEST(GameTableLayout, WholeRoundsLeaveAConnectedLineInsideTheView) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto world = MakeGame(540, 960, seed);
        ASSERT_TRUE(world);
        // No wait before a turn: only the next-turn gate keeps a play from
        // starting while the last tile still moves.
        world->Asset<FloatVariableSO>("turnDelaySeconds")->value = 0;
        auto* checker = FindInScene<RoundEndChecker>(*world);
        ASSERT_TRUE(checker);
        bool over = false;
        checker->onRoundNormallyEnded.AddListener([&] { over = true; });
        checker->onRoundWasLocked.AddListener([&] { over = true; });
        checker->onRoundEndedWithCapicua.AddListener([&] { over = true; });

        auto* table = world->Asset<DominoesRuntimeSetSO>("tableSet");
        auto* animating = world->Asset<BoolVariableSO>("tableIsAnimatingPlay");
        int frames = 0;
        bool wasAnimating = false;
        int lastCount = 0;
        while (!over && frames < 20000) {
            world->Step(kFrame);
            ++frames;
            // A new play never starts while the last one is still moving.
            if (table->ItemsCount() > lastCount) {
                EXPECT_FALSE(wasAnimating) << "frame " << frames;
            }
            lastCount = table->ItemsCount();
            wasAnimating = animating->value;
        }
        ASSERT_TRUE(over);
        for (int i = 0; i < 60; ++i) world->Step(kFrame);  // the last tile lands
        EXPECT_FALSE(animating->value);

        std::vector<PlacedTile> placed;
        for (const DominoTileValues* tile : table->items) placed.push_back(Place(tile));
        ASSERT_GE(placed.size(), 4u);
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_LT(OverlapArea(placed[a], placed[b]), 1e-4f)
                    << placed[a].tile->tileValues().ToString() << " overlaps "
                    << placed[b].tile->tileValues().ToString();

        // Along each side from the centre: neighbours touch, and the shared
        // number faces the previous tile.
        const PlacedTile center = placed.front();
        for (const char* sideId : {"side0", "side1"}) {
            const auto* side = world->Asset<TableSideEnumSO>(sideId);
            int open =
                sideId == std::string("side0") ? center.tile->firstValue.Value() : center.tile->secondValue.Value();
            PlacedTile previous = center;
            for (const DominoTileValues* tile : side->sidePlayedDominoes->items) {
                const PlacedTile p = Place(tile);
                SCOPED_TRACE(tile->tileValues().ToString());
                EXPECT_NEAR(Gap(previous, p), 0, 1e-3f);
                if (!tile->isDouble()) {
                    const bool firstJoins = tile->firstValue.Value() == open;
                    const engine::Vec2 first = FirstHalf(p);
                    const engine::Vec2 second{2 * p.center.x - first.x, 2 * p.center.y - first.y};
                    const engine::Vec2 joining = firstJoins ? first : second;
                    const engine::Vec2 away = firstJoins ? second : first;
                    EXPECT_LT(Distance(joining, previous.center), Distance(away, previous.center));
                    open = firstJoins ? tile->secondValue.Value() : tile->firstValue.Value();
                }
                previous = p;
            }
            EXPECT_EQ(side->tableSideValue.Value(), open);
        }

        const float scale = world->Asset<FloatVariableSO>("tableScale")->value;
        EXPECT_LT(scale, 1.0f);
        EXPECT_FLOAT_EQ(world->FindObject("PlayedTiles")->LocalScale().x, scale);
        const engine::DrawList list = engine::DrawList::Build(*world);
        for (const PlacedTile& p : placed) {
            const engine::Vec2 c = list.View().WorldToRender(p.tile->Owner().Position().xy());
            EXPECT_TRUE(list.Surface().Contains({c.x - 1, c.y - 1, 2, 2})) << p.tile->tileValues().ToString();
        }
    }
}

// Resized mid-round to a very tall and then a very wide window, the table
// fits itself again: the hands are whole on screen and the round plays on to
// its end with every tile in a hand or on the table.
TEST(GameTableLayout, ResizedWindowsRefitTheTableMidRound) {
    auto world = MakeGame(540, 960, 7);
    ASSERT_TRUE(world);
    for (int i = 0; i < 200; ++i) world->Step(kFrame);
    ASSERT_GT(world->Asset<DominoesRuntimeSetSO>("tableSet")->ItemsCount(), 0);
    for (auto [w, h] : {std::pair{300, 1200}, std::pair{2000, 600}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::Of(*world).SetSize(w, h);
        world->Step(kFrame);
        if (w == 300) {
            // Too tall for the layout's design: the view is widened instead,
            // and hands may crowd, but every tile stays on screen.
            const engine::DrawList list = engine::DrawList::Build(*world);
            for (const char* id : kHands)
                for (DominoTileValues* tile : world->Asset<DominoesRuntimeSetSO>(id)->items) {
                    const engine::Vec2 c = list.View().WorldToRender(tile->Owner().Position().xy());
                    EXPECT_TRUE(list.Surface().Contains({c.x - 1, c.y - 1, 2, 2}));
                }
        } else {
            ExpectHandsInsideTheView(*world, -1);
        }
        for (int i = 0; i < 100; ++i) world->Step(kFrame);
    }
    int tiles = world->Asset<DominoesRuntimeSetSO>("tableSet")->ItemsCount();
    for (const char* id : kHands) tiles += world->Asset<DominoesRuntimeSetSO>(id)->ItemsCount();
    EXPECT_EQ(tiles, 28);
    EXPECT_EQ(world->GetLog().ErrorCount(), 0);
}
