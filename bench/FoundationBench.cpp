// Costs of the base the game stands on: channel raises, the tile set's
// playable query, a round's tile creation and deal, and an idle frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "flow/DominoTilesInstancer.h"
#include "game/GameWorld.h"
#include "game/RegisterGameTypes.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "model/Variables.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<engine::World> WorldFrom(const std::string& document) {
    auto world = std::make_unique<engine::World>(1);
    world->GetLog().SetEcho(false);
    RegisterGameTypes(world->Registry());
    const auto errors = engine::ConfigLoader::LoadDocuments(*world, {{"bench.json", document}});
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!errors.empty()) std::abort();
    world->EnableAssets();
    return world;
}

std::unique_ptr<engine::World> GameWorld() {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 7, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!world) std::abort();
    world->GetLog().SetEcho(false);
    return world;
}

template <class T>
T* FindComponent(engine::World& world) {
    for (engine::SceneObject* o : world.AllObjects())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

void BM_RaiseChannelWithTenListeners(benchmark::State& state) {
    std::string objects;
    for (int i = 0; i < 10; ++i)
        objects +=
            std::string(i ? "," : "") + R"({"components": [{"type": "GameEventListener", "gameEvent": "@changed"}]})";
    auto world = WorldFrom(R"({"format": 1, "assets": [{"id": "changed", "type": "GameEventSO"}],
                               "scenes": [{"name": "S", "objects": [)" +
                           objects + "]}]}");
    world->LoadScene("S");
    auto* channel = world->Asset<GameEventSO>("changed");
    for (auto _ : state) channel->Raise();
}
BENCHMARK(BM_RaiseChannelWithTenListeners);

void BM_PlayableQueryOnSevenTileHand(benchmark::State& state) {
    auto world = WorldFrom(R"({"format": 1, "assets": [
        {"id": "hand", "type": "DominoesRuntimeSetSO"},
        {"id": "left", "type": "TableSideEnumSO", "tableSideValue": 5},
        {"id": "right", "type": "TableSideEnumSO", "tableSideValue": 2}]})");
    auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
    const int tiles[7][2] = {{6, 6}, {6, 2}, {5, 1}, {4, 3}, {3, 0}, {2, 2}, {1, 0}};
    for (auto& t : tiles) {
        auto* tile = world->CreateObject("tile")->AddComponent<DominoTileValues>();
        tile->firstValue = IntReference(t[0]);
        tile->secondValue = IntReference(t[1]);
        hand->items.push_back(tile);
    }
    const std::vector<TableSideEnumSO*> sides = {world->Asset<TableSideEnumSO>("left"),
                                                 world->Asset<TableSideEnumSO>("right")};
    for (auto _ : state) benchmark::DoNotOptimize(hand->GetPlayableDominoesForTableSides(sides));
}
BENCHMARK(BM_PlayableQueryOnSevenTileHand);

// Creation and deal of the 28 tiles from the real configuration; the tiles
// are destroyed again outside the timed part so that every round starts alike.
void BM_CreateAndDealRoundTiles(benchmark::State& state) {
    auto world = GameWorld();
    world->LoadScene("Game");
    auto* instancer = FindComponent<DominoTilesInstancer>(*world);
    auto* fullSet = world->Asset<DominoesRuntimeSetSO>("fullSet");
    if (!instancer || !fullSet) {
        state.SkipWithError("the Game scene has no tile instancer");
        return;
    }
    for (auto _ : state) {
        instancer->InstantiateDominoTilesIntoRuntime();
        state.PauseTiming();
        for (engine::SceneObject* o : world->AllObjects())
            if (o->GetComponent<DominoTileValues>()) world->Destroy(o);
        fullSet->items.clear();
        world->Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndDealRoundTiles);

// The arena's world: the documents of computer-only tables.
std::unique_ptr<engine::World> LogicOnlyGameWorld() {
    std::vector<engine::ConfigError> errors;
    const auto documents = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    auto world = errors.empty() ? CreateGameWorldFromDocuments(documents, 7, errors) : nullptr;
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!world) std::abort();
    world->GetLog().SetEcho(false);
    return world;
}

// The next round's scene from the real configuration: the change at the end
// of a frame and the frames up to the deal (tiles made and dealt), renewed
// in place or built anew (first argument 0), of the full scene or of the
// arena's logic-only one (second argument 1).
void BM_NextRoundScene(benchmark::State& state) {
    auto world = state.range(1) != 0 ? LogicOnlyGameWorld() : GameWorld();
    world->SetRenewScenesInPlace(state.range(0) != 0);
    world->LoadScene("Game");
    for (int i = 0; i < 3; ++i) world->Step(0);
    for (auto _ : state) {
        world->ChangeToScene("Game");
        for (int i = 0; i < 3; ++i) world->Step(0);
    }
    size_t components = 0;
    for (engine::SceneObject* o : world->AllObjects()) components += o->Components().size();
    state.counters["objects"] = static_cast<double>(world->AllObjects().size());
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_NextRoundScene)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMicrosecond);

// One frame of the Game scene once the round has been set up and nothing is
// due (the first turn waits out its delay).
void BM_IdleFrameOfGameScene(benchmark::State& state) {
    auto world = GameWorld();
    world->LoadScene("Game");
    for (int i = 0; i < 3; ++i) world->Step(kFrame);
    for (auto _ : state) world->Step(0);
}
BENCHMARK(BM_IdleFrameOfGameScene);

}  // namespace

BENCHMARK_MAIN();
