// The game logic of one frame in the human's turn of the real Game scene
// (no drawing): waiting for a drag, and with a drag in progress (the marker
// moving every frame, the dotted line redrawn on its rhythm, two playable
// areas pulsing on the physics step and watching the marker).
//   build/release/dominoes_bench --benchmark_filter=HumanTurnFrame
// And a pointer script of N events in shuffled frame order, loaded and
// delivered frame by frame on an empty world; the fitted complexity should
// stay N log N.
//   build/release/dominoes_bench --benchmark_filter=PointerScript
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HumanTurn {
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input;
    engine::Camera* camera = nullptr;

    // Seed 5: after the opening double six the human holds 6-1 and 6-0.
    HumanTurn() {
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(DOMINOES_CONFIG_DIR, 5, errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        if (!world) std::abort();
        world->GetLog().SetEcho(false);
        input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        world->LoadScene("Game");
        auto* human = world->Asset<HumanTurnPlayStrategySO>("humanPlayer");
        for (int i = 0; i < 5000 && !human->TurnPending(); ++i) world->Step(kFrame);
        if (!human->TurnPending()) std::abort();
        camera = engine::Camera::Main(*world);
        for (int i = 0; i < 30; ++i) world->Step(kFrame);  // the dimming settles
    }
    void Send(engine::PointerEvent::Kind kind, engine::Vec2 worldPoint) {
        input->Enqueue({kind, camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy(), 0});
    }
    DominoTileValues* PlayableTile() const {
        auto* handle = world->FindObject("HumanInput")->GetComponent<PlayerPlayInputHandle>();
        for (DominoTileValues* tile : world->Asset<DominoesRuntimeSetSO>("hand0")->items)
            if (handle->tileIsPlayable(tile)) return tile;
        std::abort();
    }
};

void BM_HumanTurnFrameWaiting(benchmark::State& state) {
    HumanTurn t;
    for (auto _ : state) t.world->Step(kFrame);
}
BENCHMARK(BM_HumanTurnFrameWaiting)->Unit(benchmark::kMicrosecond);

void BM_HumanTurnFrameDragging(benchmark::State& state) {
    HumanTurn t;
    const engine::Vec3 from = t.PlayableTile()->Owner().Position();
    t.Send(engine::PointerEvent::Kind::Press, from.xy());
    t.world->Step(kFrame);
    if (!t.world->FindObject("PlayableArea")) std::abort();  // no drag began
    int frame = 0;
    for (auto _ : state) {
        // The finger wanders over the table, across the playable areas.
        const float u = static_cast<float>(frame++ % 120) / 120.0f;
        t.Send(engine::PointerEvent::Kind::Move, {-3 + 6 * u, -4 + 5 * u});
        t.world->Step(kFrame);
    }
}
BENCHMARK(BM_HumanTurnFrameDragging)->Unit(benchmark::kMicrosecond);

// One event a frame, the lines in shuffled order.
std::string ShuffledPointerScript(int events) {
    std::vector<int> frames(static_cast<size_t>(events));
    for (int i = 0; i < events; ++i) frames[static_cast<size_t>(i)] = i + 1;
    std::shuffle(frames.begin(), frames.end(), std::mt19937(7));
    std::string text;
    for (int f : frames)
        text += std::to_string(f) + " move " + std::to_string(f % 540) + " " + std::to_string(f % 960) + "\n";
    return text;
}

void BM_PointerScriptScheduling(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const std::string script = ShuffledPointerScript(events);
    for (auto _ : state) {
        engine::World world;
        auto input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(world, input);
        if (!input->LoadScript(script).empty()) std::abort();
        for (int f = 0; f < events; ++f) world.Step(kFrame);
        if (input->PendingCount() != 0) std::abort();
    }
    state.SetComplexityN(events);
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_PointerScriptScheduling)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
