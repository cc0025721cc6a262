// Cost of drawing one frame of a mid-round table: about twenty tiles in the
// line of play, the four hands, a drag in progress (marker, dotted line, two
// playable areas), turn indicators and the score texts. Offscreen with SDL's
// software renderer always; in a window with the software renderer when a
// display is there:
//   xvfb-run -a -s "-screen 0 1200x2000x24" build/release/dominoes_bench --benchmark_filter=MidRound
#if DOMINOES_HAS_SDL

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Screen texts the way the UI adds them.
class ScoreTexts : public engine::Component, public engine::DrawListContributor {
public:
    void AddDrawCommands(engine::DrawList& list) const override {
        const float s = static_cast<float>(list.Width()) / 540.0f;
        const engine::Rgba white{1, 1, 1, 1};
        list.AddText("Team A 45", 28 * s, white, {10 * s, 10 * s, 250 * s, 40 * s}, engine::HorizontalAlign::Left,
                     false, 10);
        list.AddText("Team B 120", 28 * s, white, {280 * s, 10 * s, 250 * s, 40 * s}, engine::HorizontalAlign::Right,
                     false, 10);
        list.AddRect({0, 0, static_cast<float>(list.Width()), 60 * s}, {0, 0, 0, 0.35f}, 5);
    }
};

// The sprites are data assets; the scene holds renderers pointing at them.
struct Table {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(1);
    std::vector<std::unique_ptr<engine::Sprite>> sprites;

    engine::Sprite* SpriteOf(const std::string& picture, engine::Vec2 size) {
        sprites.push_back(std::make_unique<engine::Sprite>());
        sprites.back()->picture = picture;
        sprites.back()->size = size;
        return sprites.back().get();
    }
    void Add(engine::Sprite* sprite, engine::Vec3 position, float rotation, float scale, int order,
             engine::Rgba color = {1, 1, 1, 1}) {
        engine::SceneObject* o = world->CreateObject("sprite");
        o->SetLocalPosition(position);
        o->SetLocalRotation(rotation);
        o->SetLocalScale(scale);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        r->color = color;
    }
};

std::unique_ptr<Table> MidRoundTable(int width, int height) {
    auto t = std::make_unique<Table>();
    t->world->GetLog().SetEcho(false);
    engine::Screen::Of(*t->world).SetSize(width, height);
    engine::SceneObject* cam = t->world->CreateObject("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;

    t->Add(t->SpriteOf("felt", {6, 10}), {0, 0, 0}, 0, 1, -10);
    // Twenty tiles in a snake: a horizontal run, a turn, another run.
    const float scale = 0.8f;
    for (int i = 0; i < 20; ++i) {
        const int a = i % 7, b = (i * 3) % 7;
        engine::Sprite* face = t->SpriteOf("face:" + std::to_string(a) + "-" + std::to_string(b), {0.5f, 1});
        const int run = i / 7, k = i % 7;
        const float x = (run % 2 == 0 ? -1.2f + 0.4f * k : 1.2f - 0.4f * k);
        const float y = 1.2f - 1.0f * run;
        t->Add(face, {x, y, 0}, a == b ? 0.0f : 90.0f, scale, 1);
    }
    // The human's hand, face up; the others face down.
    engine::Sprite* back = t->SpriteOf("back", {0.5f, 1});
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* face = t->SpriteOf("face:" + std::to_string(6 - i) + "-" + std::to_string(i % 3), {0.5f, 1});
        t->Add(face, {-1.5f + 0.6f * i, -4.0f, 0}, 0, 1, 2, i % 2 ? engine::Rgba{0.6f, 0.6f, 0.6f, 1} : engine::Rgba{});
    }
    for (int i = 0; i < 5; ++i) {
        t->Add(back, {-1.0f + 0.5f * i, 4.1f, 0}, 180, 0.8f, 2);
        t->Add(back, {-2.4f, -1.0f + 0.5f * i, 0}, 90, 0.8f, 2);
        t->Add(back, {2.4f, -1.0f + 0.5f * i, 0}, -90, 0.8f, 2);
    }
    // The drag: the selected tile tinted, the marker, the dotted line and
    // one playable area at each open end.
    engine::Sprite* dot = t->SpriteOf("lineDot", {0.12f, 0.12f});
    for (int i = 0; i < 14; ++i) t->Add(dot, {-0.9f + 0.08f * i, -3.6f + 0.2f * i, 0}, 0, 1, 20);
    t->Add(t->SpriteOf("inputMarker", {0.6f, 0.6f}), {0.3f, -0.8f, 0}, 0, 1, 21);
    engine::Sprite* area = t->SpriteOf("playableArea", {0.9f, 0.9f});
    t->Add(area, {-1.6f, 1.2f, 0}, 0, 1.1f, 15, {1, 1, 0.6f, 0.8f});
    t->Add(area, {1.6f, -0.8f, 0}, 0, 0.9f, 15, {1, 1, 0.6f, 0.8f});
    engine::Sprite* ring = t->SpriteOf("turnIndicator", {0.8f, 0.8f});
    for (engine::Vec3 p : {engine::Vec3{0, -3.0f, 0}, {2.0f, 0, 0}, {0, 3.2f, 0}, {-2.0f, 0, 0}})
        t->Add(ring, p, 0, 1, 3, {0.3f, 1, 0.4f, 1});
    t->world->CreateObject("ui")->AddComponent<ScoreTexts>();
    return t;
}

void BM_DrawListOfAMidRoundTable(benchmark::State& state) {
    auto table = MidRoundTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t commands = 0;
    for (auto _ : state) {
        engine::DrawList list = engine::DrawList::Build(*table->world);
        commands = list.Size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_DrawListOfAMidRoundTable)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

// Build and draw with the software renderer into memory.
void BM_OffscreenFrameOfAMidRoundTable(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto table = MidRoundTable(w, h);
    std::string error;
    auto renderer = sdl::OffscreenRenderer::Create(w, h, error, table->world.get());
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->Draw(engine::DrawList::Build(*table->world));  // uploads the textures once
    for (auto _ : state) renderer->Draw(engine::DrawList::Build(*table->world));
}
BENCHMARK(BM_OffscreenFrameOfAMidRoundTable)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A window of the benchmark's size with the software renderer, no vsync and
// no frame cap; null (the benchmark skipped, saying why) when none opens.
std::unique_ptr<sdl::GameWindow> OpenBenchWindow(benchmark::State& state) {
    std::string why;
    if (!sdl::WindowWanted(why)) {
        state.SkipWithError(("no window: " + why + " (run under xvfb-run)").c_str());
        return nullptr;
    }
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // SDL does not find X again after a window was closed unless told to.
    if (std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "x11", 0);
    sdl::WindowOptions options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    options.vsync = false;
    options.fpsCap = 0;
    auto window = sdl::GameWindow::Open(options, why);
    if (!window) state.SkipWithError(why.c_str());
    return window;
}

// Build, draw and present in a window with the software renderer.
void BM_WindowFrameOfAMidRoundTable(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    auto table = MidRoundTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window->Attach(*table->world);
    window->PumpEvents();
    window->Present();
    for (auto _ : state) {
        // The table stands still: the window is asked to repaint, as when
        // it is uncovered, so that every frame is drawn.
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
        window->PumpEvents();
        window->Present();
    }
    state.SetLabel(window->RendererName() + " " + std::to_string(engine::Screen::Of(*table->world).Width()) + "x" +
                   std::to_string(engine::Screen::Of(*table->world).Height()));
}
BENCHMARK(BM_WindowFrameOfAMidRoundTable)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The shipped game itself in the middle of a round: the human (seat 0)
// plays the first fitting tile by drags until about twenty tiles lie on the
// table, then presses a tile and drags it half way to a playable area.
struct RealTable {
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input;
    int tiles = 0;

    // `drag`: leave a drag in progress; else stop as the human's turn opens.
    RealTable(int width, int height, bool drag = true) {
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(DOMINOES_CONFIG_DIR, 5, errors);
        if (!world) std::abort();
        world->GetLog().SetEcho(false);
        engine::Screen::Of(*world).SetSize(width, height);
        input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        world->LoadScene("Game");
        auto* human = world->Asset<HumanTurnPlayStrategySO>("humanPlayer");
        auto* hand = world->Asset<DominoesRuntimeSetSO>("hand0");
        auto* table = world->Asset<DominoesRuntimeSetSO>("tableSet");
        for (int frame = 0; frame < 100000; ++frame) {
            world->Step(1.0f / 60.0f);
            PlayerPlayInputHandle* handle = nullptr;
            if (engine::SceneObject* o = world->FindObject("HumanInput"))
                handle = o->GetComponent<PlayerPlayInputHandle>();
            if (!human->TurnPending() || !handle || !handle->handlingInput) continue;
            DominoTileValues* tile = nullptr;
            for (DominoTileValues* t : hand->items)
                if (!tile && handle->tileIsPlayable(t)) tile = t;
            if (!tile) continue;
            if (!drag && table->ItemsCount() >= 18) {
                for (int i = 0; i < 120; ++i) world->Step(1.0f / 60.0f);
                tiles = table->ItemsCount();
                return;
            }
            const engine::Vec2 from = Screen(tile->Owner().Position().xy());
            Pointer(engine::PointerEvent::Kind::Press, from);
            engine::Vec2 to = from;
            for (engine::SceneObject* o : world->AllObjects())
                if (auto* a = o->GetComponent<PlayableAreaSignaler>(); a && !a->exiting)
                    to = Screen(o->Position().xy());
            if (table->ItemsCount() >= 18) {
                // Leave the drag in progress, half way there.
                Pointer(engine::PointerEvent::Kind::Move, (from + to) * 0.5f);
                for (int i = 0; i < 30; ++i) world->Step(1.0f / 60.0f);
                tiles = table->ItemsCount();
                return;
            }
            Pointer(engine::PointerEvent::Kind::Move, to);
            Pointer(engine::PointerEvent::Kind::Release, to);
        }
    }
    engine::Vec2 Screen(engine::Vec2 p) const {
        return engine::Camera::Main(*world)->WorldToScreenPoint({p.x, p.y, 0}).xy();
    }
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at) {
        input->Schedule(world->GetTime().FrameCount() + 1, {kind, at, 0});
        world->Step(1.0f / 60.0f);
    }
};

// One frame of the real game: the world's step (the drag goes on, the
// playable areas pulse) and its drawing with the software renderer.
void BM_OffscreenFrameOfTheShippedGame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    RealTable table(w, h);
    std::string error;
    auto renderer = sdl::OffscreenRenderer::Create(w, h, error, table.world.get());
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->InstallTextMetrics(*table.world);
    renderer->Draw(engine::DrawList::Build(*table.world));
    // DOMINOES_BENCH_PICTURE=FILE keeps a picture of the benchmarked table.
    if (const char* picture = std::getenv("DOMINOES_BENCH_PICTURE")) art::WritePng(renderer->Pixels(), picture);
    size_t commands = 0;
    for (auto _ : state) {
        table.world->Step(1.0f / 60.0f);
        engine::DrawList list = engine::DrawList::Build(*table.world);
        commands = list.Size();
        renderer->Draw(list);
    }
    state.counters["tilesOnTable"] = table.tiles;
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_OffscreenFrameOfTheShippedGame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_WindowFrameOfTheShippedGame(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    RealTable table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The window takes over the screen and the text metrics; the scene's
    // pointer state stays as the drag left it.
    auto input = table.input;
    window->Attach(*table.world);
    engine::Input::Install(*table.world, input);
    window->PumpEvents();
    window->Present();
    for (auto _ : state) {
        window->PumpEvents();
        table.world->Step(1.0f / 60.0f);
        window->Present();
    }
    state.counters["tilesOnTable"] = table.tiles;
}
BENCHMARK(BM_WindowFrameOfTheShippedGame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A frame of the real game waiting for the human's move with nothing moving:
// the window's loop steps the world and finds the picture unchanged.
void BM_WindowIdleFrameOfTheShippedGame(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    RealTable table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    auto input = table.input;
    window->Attach(*table.world);
    engine::Input::Install(*table.world, input);
    window->PumpEvents();
    window->Present();
    const long drawn = window->DrawnFrames();
    for (auto _ : state) {
        window->PumpEvents();
        table.world->Step(1.0f / 60.0f);
        window->Present();
    }
    state.counters["drawnFrames"] = static_cast<double>(window->DrawnFrames() - drawn);
}
BENCHMARK(BM_WindowIdleFrameOfTheShippedGame)->Args({540, 960})->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
