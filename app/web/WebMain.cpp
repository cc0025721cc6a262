// The game as a web page: the same world and SDL window as the desktop
// program, stepped by the browser's frame loop instead of a blocking one.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "model/GameTrace.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/World.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlLocale.h"
#include "settings/Localization.h"
#include "web/BrowserServices.h"
#include "web/FrameTimes.h"
#include "web/PointerTargets.h"
#include "web/WebOptions.h"

namespace {

// The trace as console lines "trace {...}": a stdio stream whose lines are
// printed with the prefix (stdout is the browser console).
ssize_t WriteTrace(void* cookie, const char* data, size_t size) {
    auto* pending = static_cast<std::string*>(cookie);
    pending->append(data, size);
    for (size_t end; (end = pending->find('\n')) != std::string::npos; pending->erase(0, end + 1))
        std::printf("trace %.*s\n", static_cast<int>(end), pending->c_str());
    return static_cast<ssize_t>(size);
}

std::FILE* OpenConsoleTrace() {
    static std::string pending;
    cookie_io_functions_t io{};
    io.write = WriteTrace;
    std::FILE* out = fopencookie(&pending, "w", io);
    if (out) std::setvbuf(out, nullptr, _IOLBF, 0);
    return out;
}

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

void InstallBrowserServices(engine::World& world, const WebOptions& options) {
    world.SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{web::kDataFolder}));
    const std::vector<std::string> preferred =
        options.language.empty() ? SdlPreferredLocales() : std::vector<std::string>{};
    world.SetService(
        std::make_shared<SystemLanguage>(SystemLanguage{DeviceLanguage::Detect(options.language, preferred)}));
    std::string zoneName;
    const LocalTimeZone zone = web::BrowserTimeZone(zoneName);
    world.GetLog().Message("Time zone " + zoneName + ": " + zone.standardName + "/" + zone.daylightName);
    world.SetService(std::make_shared<SystemTimeZone>(SystemTimeZone{zone}));
    // Browsers hold the sound back until the first tap; the page resumes it then.
    std::string why;
    if (!sdl::InstallSdlAudio(world, why)) world.GetLog().Message("Playing without sound (" + why + ")");
    ads::InstallHouseAds(world);
    engine::WebAddressOpener::Install(world, std::make_shared<web::BrowserTabOpener>());
}

// Everything the frame loop needs; it lives as long as the page.
struct Page {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<sdl::GameWindow> window;
    web::FrameTimes allFrames;    // every frame
    web::FrameTimes drawnFrames;  // the frames that drew a new picture
    bool firstFrameShown = false;
};

Page* thePage = nullptr;

// The canvas's backing store follows its size on the page times the
// display's density, so the picture is sharp on high-density screens; the
// window's size is in those pixels. SDL sets the store back to the page size
// when the browser's window is resized or turned, and this sets it right.
void FitCanvas(sdl::GameWindow& window) {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const double density = std::clamp(emscripten_get_device_pixel_ratio(), 0.5, 4.0);
    const int width = std::max(1, static_cast<int>(cssWidth * density + 0.5));
    const int height = std::max(1, static_cast<int>(cssHeight * density + 0.5));
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size("#canvas", &current[0], &current[1]);
    if (current[0] != width || current[1] != height) window.SetSize(width, height);
}

void Frame(void* argument) {
    Page& page = *static_cast<Page*>(argument);
    const double start = emscripten_get_now();
    const long drawnBefore = page.window->DrawnFrames();
    page.window->PumpEvents();
    FitCanvas(*page.window);
    page.world->Step(page.window->FrameSeconds());
    page.window->Present();
    const double end = emscripten_get_now();
    page.allFrames.Add(end - start);
    if (page.window->DrawnFrames() != drawnBefore) page.drawnFrames.Add(end - start);
    if (!page.firstFrameShown) {
        page.firstFrameShown = true;
        // performance.now() counts from the start of the page's loading.
        std::printf("first frame %.0f ms after the page started loading\n", end);
    }
}

// The page shows why the game cannot start (index.html's showFailure).
EM_JS(void, dominoes_show_failure, (const char* message), {
    if (Module.showFailure) Module.showFailure(UTF8ToString(message));
});

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    dominoes_show_failure(message.c_str());
    return 2;
}

}  // namespace

// The page's frame times, as JSON, for measuring in the browser: every
// frame's, and those of the frames that drew (a frame whose picture is
// unchanged is not drawn again).
extern "C" EMSCRIPTEN_KEEPALIVE const char* dominoes_frame_stats() {
    static std::string text;
    text = thePage ? "{\"all\":" + thePage->allFrames.Json() + ",\"drawn\":" + thePage->drawnFrames.Json() + "}" : "{}";
    return text.c_str();
}

// Starts the frame times afresh (a measurement leaves out the start-up).
extern "C" EMSCRIPTEN_KEEPALIVE void dominoes_frame_stats_clear() {
    if (!thePage) return;
    thePage->allFrames.Clear();
    thePage->drawnFrames.Clear();
}

// What a player could tap or drag now, as JSON (see PointerTargets.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* dominoes_pointer_targets() {
    static std::string text;
    text = thePage ? web::PointerTargetsJson(*thePage->world) : "{}";
    return text.c_str();
}

int main(int argc, char** argv) {
    WebOptions options;
    if (argc > 1)
        if (std::string error = ParseWebOptions(argv[1], options); !error.empty()) return Fail(error);
    const uint64_t seed = options.seedGiven ? options.seed : FreshSeed();

    std::vector<engine::ConfigError> errors;
    auto page = std::make_unique<Page>();
    page->world = CreateGameWorld("/config", seed, errors);
    if (!page->world) {
        std::string message = "The configuration has " + std::to_string(errors.size()) + " error(s):";
        for (const auto& e : errors) message += "\n  " + e.ToString();
        return Fail(message);
    }
    if (!options.language.empty()) {
        const std::vector<std::string> languages = LocalizationLanguages(*page->world);
        const std::string code = DeviceLanguage::FromLocaleName(options.language);
        if (std::find(languages.begin(), languages.end(), code) == languages.end())
            return Fail("address option lang: the game has no texts in \"" + options.language + "\"");
    }
    page->world->SetService(std::make_shared<GameTrace>(options.trace ? OpenConsoleTrace() : nullptr));
    InstallBrowserServices(*page->world, options);

    sdl::WindowOptions windowOptions;
    windowOptions.fpsCap = 0;       // the browser paces the frames
    windowOptions.highDpi = false;  // FitCanvas sizes the window in pixels
    // WebGL: the browser composes the pictures, a fraction of the software
    // renderer's time per frame at a phone's density.
    windowOptions.renderDriver = "opengles2";
    std::string why;
    page->window = sdl::GameWindow::Open(windowOptions, why);
    if (!page->window) return Fail(why);
    FitCanvas(*page->window);
    page->window->Attach(*page->world);
    page->world->LoadScene("Game");

    thePage = page.release();
    emscripten_set_main_loop_arg(Frame, thePage, 0, 1);
    return 0;
}
