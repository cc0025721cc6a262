#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/TextMetrics.h"

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: the system libraries SDL loads (D-Bus, X11, fontconfig)
// keep allocations for the life of the process, which the leak checker
// would otherwise report at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libfontconfig.so\n";
}
#endif

namespace sdl {

bool WindowWanted(std::string& why) {
    const char* noWindow = std::getenv("DOMINOES_NO_WINDOW");
    if (noWindow && std::strcmp(noWindow, "1") == 0) {
        why = "DOMINOES_NO_WINDOW=1 asks for no window";
        return false;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- offscreen

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Canvas> canvas;
    engine::Log* log = nullptr;
    const art::PictureSource* pictures = nullptr;  // the world's

    ~Impl() {
        canvas.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Make(int width, int height, std::string& error) {
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            error = std::string("Cannot make an offscreen surface: ") + SDL_GetError();
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            error = std::string("Cannot make the software renderer: ") + SDL_GetError();
            return false;
        }
        return true;
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error,
                                                             engine::World* logTo) {
    auto impl = std::make_unique<Impl>();
    impl->log = logTo ? &logTo->GetLog() : nullptr;
    impl->pictures = logTo ? logTo->Service<art::PictureSource>() : nullptr;
    if (!impl->Make(width, height, error)) return nullptr;
    impl->canvas.emplace(impl->renderer, impl->log, impl->pictures);
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

int OffscreenRenderer::Width() const { return impl_->surface->w; }
int OffscreenRenderer::Height() const { return impl_->surface->h; }

bool OffscreenRenderer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == Width() && height == Height()) return true;
    // Textures belong to a renderer, so a new surface means a new canvas.
    auto fresh = std::make_unique<Impl>();
    fresh->log = impl_->log;
    fresh->pictures = impl_->pictures;
    std::string error;
    if (!fresh->Make(width, height, error)) return false;
    fresh->canvas.emplace(fresh->renderer, fresh->log, fresh->pictures, impl_->canvas->GetFonts());
    impl_ = std::move(fresh);
    return true;
}

void OffscreenRenderer::Draw(const engine::DrawList& list) {
    impl_->canvas->Draw(list);
    SDL_RenderFlush(impl_->renderer);
}

art::Image OffscreenRenderer::Pixels() const {
    SDL_Surface* s = impl_->surface;
    art::Image image(s->w, s->h);
    SDL_LockSurface(s);
    SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.Pixels().data(), s->w * 4);
    SDL_UnlockSurface(s);
    // The surface's alpha is whatever blending left; a screenshot is opaque.
    for (size_t i = 3; i < image.Pixels().size(); i += 4) image.Pixels()[i] = 255;
    return image;
}

size_t OffscreenRenderer::TextureCount() const { return impl_->canvas->TextureCount(); }

void OffscreenRenderer::InstallTextMetrics(engine::World& world) {
    engine::TextMetrics::Install(world, std::make_shared<FontTextMetrics>(impl_->canvas->GetFonts()));
}

// ------------------------------------------------------------------- window

namespace {

// Input fed by the window's event loop; the queue is applied at frame start.
class WindowInput : public engine::Input {};

// SDL's name of the key, but Tab with Shift held is "ShiftTab": the screens'
// focus steps back on it.
std::string KeyName(const SDL_Keysym& key) {
    if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT)) return "ShiftTab";
    return SDL_GetKeyName(key.sym);
}

}  // namespace

struct GameWindow::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Canvas> canvas;
    engine::World* world = nullptr;
    std::shared_ptr<WindowInput> input;
    std::optional<engine::DrawList> lastFrame;
    bool closed = false;
    bool repaintDue = true;  // the window's pixels may not show lastFrame
    long drawnFrames = 0;
    int unchangedFrames = 0;  // in a row, up to the last Present
    bool mouseHeld = false;
    std::map<SDL_FingerID, int> fingers;  // SDL's finger ids to small ones
    Uint64 lastFrameCounter = 0;
    Uint64 lastPresentCounter = 0;
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;

    ~Impl() {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }

    void UpdateSize() {
        SDL_GetWindowSize(window, &windowW, &windowH);
        if (SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH) != 0) {
            pixelW = windowW;
            pixelH = windowH;
        }
        windowW = std::max(1, windowW);
        windowH = std::max(1, windowH);
        pixelW = std::max(1, pixelW);
        pixelH = std::max(1, pixelH);
        if (!world) return;
        engine::Screen& screen = engine::Screen::Of(*world);
        screen.SetSize(pixelW, pixelH);
        screen.SetDpiScale(static_cast<float>(pixelW) / static_cast<float>(windowW));
    }

    // Window points (origin top-left) to screen pixels (origin bottom-left).
    engine::Vec2 FromWindowPoint(float x, float y) const {
        const float sx = static_cast<float>(pixelW) / static_cast<float>(windowW);
        const float sy = static_cast<float>(pixelH) / static_cast<float>(windowH);
        return {x * sx, static_cast<float>(pixelH) - y * sy};
    }
    engine::Vec2 FromTouch(float nx, float ny) const {
        return {nx * static_cast<float>(pixelW), static_cast<float>(pixelH) - ny * static_cast<float>(pixelH)};
    }

    void Queue(engine::PointerEvent::Kind kind, engine::Vec2 position, int finger = 0) {
        if (!input) return;
        engine::PointerEvent e;
        e.kind = kind;
        e.position = position;
        e.fingerId = finger;
        input->Enqueue(e);
    }

    int FingerFor(SDL_FingerID id, bool create) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!create) return -1;
        int small = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == small; })) ++small;
        fingers[id] = small;
        return small;
    }

    // The window lost the player's attention in the middle of a press: the
    // touches are cancelled and a held mouse button is let go outside the
    // window, so that no drag is left hanging and none turns into a play.
    void CancelPointers() {
        for (auto& [sdlId, mine] : fingers) Queue(engine::PointerEvent::Kind::TouchCancel, {-1, -1}, mine);
        fingers.clear();
        if (mouseHeld) Queue(engine::PointerEvent::Kind::Release, {-1, -1});
        mouseHeld = false;
    }

    void Handle(const SDL_Event& e) {
        using Kind = engine::PointerEvent::Kind;
        switch (e.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_KEYDOWN:
                // Held keys repeat; a press is one key event.
                if (!e.key.repeat && input) input->EnqueueKey(KeyName(e.key.keysym));
                break;
            case SDL_APP_WILLENTERBACKGROUND: CancelPointers(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        UpdateSize();
                        repaintDue = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: repaintDue = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED: CancelPointers(); break;
                    default: break;
                }
                break;
            // Touches arrive as finger events; the mouse events SDL makes
            // from them are left out so that a touch is not seen twice.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseHeld = true;
                Queue(Kind::Press, FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld) break;
                mouseHeld = false;
                Queue(Kind::Release, FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Queue(Kind::Move, FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                Queue(Kind::TouchDown, FromTouch(e.tfinger.x, e.tfinger.y), FingerFor(e.tfinger.fingerId, true));
                break;
            case SDL_FINGERMOTION: {
                const int finger = FingerFor(e.tfinger.fingerId, false);
                if (finger >= 0) Queue(Kind::TouchMove, FromTouch(e.tfinger.x, e.tfinger.y), finger);
                break;
            }
            case SDL_FINGERUP: {
                const int finger = FingerFor(e.tfinger.fingerId, false);
                if (finger < 0) break;
                Queue(Kind::TouchUp, FromTouch(e.tfinger.x, e.tfinger.y), finger);
                fingers.erase(e.tfinger.fingerId);
                break;
            }
            default: break;
        }
    }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A frame of the table is a few dozen pictures, which SDL's software
    // renderer copies in a millisecond or two; it keeps the game small and
    // alike everywhere. SDL_RENDER_DRIVER (for example "opengl") picks another.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    // The software renderer draws into the window's own framebuffer; without
    // this SDL would load OpenGL (and with it, on machines without a GPU,
    // some 60 MiB of LLVM) only to show that framebuffer.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && std::strcmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // With no display to reach SDL settles on a driver that shows nothing;
    // unless asked for by name, that is no window at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* askedFor = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(askedFor && std::strcmp(askedFor, driver) == 0)) {
        error = std::string("SDL video cannot start: no display answered (SDL fell back to its ") + driver + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height),
                                    SDL_WINDOW_RESIZABLE | (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!impl->window) {
        error = std::string("Cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 64, 64);
    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) {
        error = std::string("Cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->UpdateSize();
    impl->lastFrameCounter = impl->lastPresentCounter = SDL_GetPerformanceCounter();
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

void GameWindow::Attach(engine::World& world) {
    impl_->world = &world;
    impl_->input = std::make_shared<WindowInput>();
    engine::Input::Install(world, impl_->input);
    impl_->canvas.emplace(impl_->renderer, &world.GetLog(), world.Service<art::PictureSource>());
    engine::TextMetrics::Install(world, std::make_shared<FontTextMetrics>(impl_->canvas->GetFonts()));
    impl_->UpdateSize();
}

bool GameWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Handle(e);
    return !impl_->closed;
}

float GameWindow::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - impl_->lastFrameCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->lastFrameCounter = now;
    return static_cast<float>(std::clamp(seconds, 0.0, 0.25));
}

void GameWindow::Present() {
    if (!impl_->world || !impl_->canvas) return;
    // A minimised window shows nothing: the game goes on undrawn.
    if ((SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) == 0) {
        engine::DrawList frame = engine::DrawList::Build(*impl_->world, impl_->pixelW, impl_->pixelH);
        // A waiting game draws the same picture frame after frame; drawing
        // it costs a millisecond or so, building and comparing the list a
        // few dozen microseconds.
        if (impl_->repaintDue || !impl_->lastFrame || !frame.DrawsTheSameAs(*impl_->lastFrame)) {
            impl_->canvas->Draw(frame);
            SDL_RenderPresent(impl_->renderer);
            impl_->lastFrame = std::move(frame);
            impl_->repaintDue = false;
            ++impl_->drawnFrames;
            impl_->unchangedFrames = 0;
        } else {
            ++impl_->unchangedFrames;
        }
    }
    if (impl_->options.fpsCap > 0) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const auto periodOf = [frequency](int fps) { return static_cast<Uint64>(frequency / fps); };
        const Uint64 frameTicks = periodOf(impl_->options.fpsCap);
        const Uint64 due = impl_->lastPresentCounter + frameTicks;
        const auto millisecondsTo = [frequency](Uint64 from, Uint64 to) {
            return static_cast<Uint32>(static_cast<double>(to - from) * 1000.0 / frequency);
        };
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) {
            SDL_Delay(millisecondsTo(now, due));
            now = SDL_GetPerformanceCounter();
        }
        // Waiting: nothing changed for a while. The next frame comes when an
        // event arrives (it is left in the queue for PumpEvents), at the
        // latest one idle period after the last.
        const WindowOptions& o = impl_->options;
        if (o.idleFps > 0 && o.idleFps < o.fpsCap && impl_->unchangedFrames >= o.idleAfterFrames) {
            const Uint64 idleDue = impl_->lastPresentCounter + periodOf(o.idleFps);
            if (now < idleDue) {
                SDL_WaitEventTimeout(nullptr, static_cast<int>(millisecondsTo(now, idleDue)));
                now = SDL_GetPerformanceCounter();
            }
        }
        // A late frame starts the next period now rather than catching up.
        impl_->lastPresentCounter = now > due + frameTicks ? now : std::max(now, due);
    }
}

long GameWindow::DrawnFrames() const { return impl_->drawnFrames; }

art::Image GameWindow::Capture() const {
    if (!impl_->lastFrame) return {};
    std::string error;
    auto offscreen = OffscreenRenderer::Create(impl_->lastFrame->Width(), impl_->lastFrame->Height(), error);
    if (!offscreen) return {};
    offscreen->Draw(*impl_->lastFrame);
    return offscreen->Pixels();
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (IsFullscreen() == fullscreen) return;
    SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl_->UpdateSize();
}

bool GameWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GameWindow::SetSize(int width, int height) {
    SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
    impl_->UpdateSize();
    impl_->repaintDue = true;
}

std::string GameWindow::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
    return info.name;
}

}  // namespace sdl
