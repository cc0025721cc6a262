// Cost of a frame of the real Game scene while the round-end screen is up
// (every hand's leftover tiles, about thirty texts over the table): the game
// logic with the draw list (text layout included), and the same drawn with
// SDL's software renderer, whose font then lays the texts out.
//   build/release/dominoes_bench --benchmark_filter=RoundEndScreen
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/GameWorld.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TurnOrderRecordSO.h"
#include "model/Variables.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#if DOMINOES_HAS_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A locked round's end with 3, 3, 2 and 4 tiles left, the sequence finished.
std::unique_ptr<engine::World> RoundEndScreen(int width, int height) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 7, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!world) std::abort();
    world->GetLog().SetEcho(false);
    world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{"en"}));
    engine::Screen::Of(*world).SetSize(width, height);
    world->Asset<FloatVariableSO>("turnDelaySeconds")->value = 1e6f;  // nobody moves
    world->LoadScene("Game");
    for (int i = 0; i < 12; ++i) world->Step(kFrame);
    const int left[4] = {3, 3, 2, 4};
    for (int i = 0; i < 4; ++i) {
        auto* hand = world->Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
        while (hand->ItemsCount() > left[i]) hand->RemoveAtIndex(hand->ItemsCount() - 1);
    }
    auto* info = world->Asset<RoundEndInformationContainerSO>("roundEnd");
    info->roundWinnerPlayerSeat = world->Asset<PlayerSeatEnumSO>("seat2");
    info->roundWinningTeam = world->Asset<PlayerTeamEnumSO>("teamA");
    world->Asset<TurnOrderRecordSO>("turnOrder")->RecordCurrentTurnPlayer(world->Asset<PlayerSeatEnumSO>("seat1"));
    world->Asset<GameEventSO>("roundEndedLocked")->Raise();
    for (int i = 0; i < 240; ++i) world->Step(kFrame);
    return world;
}

void BM_RoundEndScreenFrame(benchmark::State& state) {
    auto world = RoundEndScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t commands = 0;
    for (auto _ : state) {
        world->Step(kFrame);
        engine::DrawList list = engine::DrawList::Build(*world);
        commands = list.Size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_RoundEndScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

#if DOMINOES_HAS_SDL
void BM_RoundEndScreenOffscreenFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto world = RoundEndScreen(w, h);
    std::string error;
    auto renderer = sdl::OffscreenRenderer::Create(w, h, error, world.get());
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->InstallTextMetrics(*world);
    renderer->Draw(engine::DrawList::Build(*world));  // uploads the textures once
    for (auto _ : state) {
        world->Step(kFrame);
        renderer->Draw(engine::DrawList::Build(*world));
    }
}
BENCHMARK(BM_RoundEndScreenOffscreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
#endif

}  // namespace
