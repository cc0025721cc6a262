#pragma once

#include <memory>
#include <string>

#include "platform/art/Image.h"

namespace engine {
class DrawList;
class World;
}  // namespace engine

// The SDL2 backend as the programs see it; no SDL type shows here.
namespace sdl {

// Whether a window can be tried: false (with the reason) when neither
// DISPLAY nor WAYLAND_DISPLAY is set, or DOMINOES_NO_WINDOW=1 asks for none.
bool WindowWanted(std::string& why);

// Draws draw lists into memory with SDL's software renderer: the same
// drawing code as the window, no display needed (screenshots, benchmarks).
class OffscreenRenderer {
public:
    // Null with `error` set when SDL cannot make the surface. The world, when
    // given, takes the log and supplies the pictures (its PictureSource).
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error,
                                                     engine::World* logTo = nullptr);
    ~OffscreenRenderer();

    int Width() const;
    int Height() const;
    // Changes the surface size (textures are kept).
    bool Resize(int width, int height);
    void Draw(const engine::DrawList& list);
    art::Image Pixels() const;
    size_t TextureCount() const;
    // Makes the world lay texts out with this renderer's font.
    void InstallTextMetrics(engine::World& world);

    struct Impl;

private:
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

struct WindowOptions {
    std::string title = "Dominoes";
    int width = 540;  // window points
    int height = 960;
    bool vsync = true;
    int fpsCap = 60;  // also when vsync is on but not honoured; 0: none
    // Once this many frames in a row drew nothing new, frames come at
    // `idleFps` only, each woken at once by input or a window event; the
    // first frame that draws again brings back the full rate. Needs fpsCap.
    int idleAfterFrames = 30;
    int idleFps = 10;
    // The window's size in points, drawn at the display's density. Off: its
    // size is in pixels (the web page sizes its canvas for the density itself).
    bool highDpi = true;
    // SDL's render driver unless SDL_RENDER_DRIVER names one; when it cannot
    // start, SDL's software renderer draws.
    std::string renderDriver = "software";
};

// The game's window: an SDL window and renderer (SDL's software renderer
// unless the options or SDL_RENDER_DRIVER name another), the world's Screen kept at
// the drawable size (hi-dpi aware), SDL mouse and touch events fed to the
// world's Input, and the real clock for World::Step.
class GameWindow {
public:
    // Null with `error` set when SDL video or the window cannot start.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();

    // Makes the window the world's input, screen and text metrics.
    void Attach(engine::World& world);
    // Applies waiting window and pointer events; false once the window was
    // closed.
    bool PumpEvents();
    // Real seconds since the previous frame, at most a quarter second (a
    // stalled or dragged window does not make the game jump).
    float FrameSeconds();
    // Draws the world's frame and shows it, then waits for the frame cap.
    // A frame that would draw what the window shows already is left out:
    // only a change of the picture, or a window event that asks for a
    // repaint (shown, exposed, resized, restored), draws again. A game that
    // has shown the same picture for a while waits longer between frames
    // (see WindowOptions::idleFps) unless an event comes.
    void Present();
    // Frames drawn and shown so far.
    long DrawnFrames() const;
    // What the last Present showed.
    art::Image Capture() const;
    // Resizes the window as a player dragging its border would.
    void SetSize(int width, int height);
    // Fills the screen (the desktop's resolution) or goes back to a window.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // Name of the SDL render driver in use ("software", "opengl", ...).
    std::string RendererName() const;

    struct Impl;

private:
    explicit GameWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdl
