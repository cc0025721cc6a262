#pragma once

#include <memory>
#include <set>
#include <string>

#include "HeadlessRunner.h"

namespace sdl {
class GameWindow;
class OffscreenRenderer;
}  // namespace sdl

// Which frames to keep as PNG pictures: the listed frames, each to FILE with
// the frame number before the extension ("shot.png" at frame 90 is
// "shot-90.png"), or with no frames listed the last frame to FILE itself.
struct ScreenshotRequest {
    std::string path;
    std::set<long> frames;

    bool Wanted() const { return !path.empty(); }
    std::string PathFor(long frame) const;
};

// Headless: a screen of the chosen size, and pictures of the chosen frames
// drawn by the software renderer.
class ScreenshotDriver : public FrameDriver {
public:
    ScreenshotDriver(ScreenshotRequest request, int width, int height);
    ~ScreenshotDriver() override;
    void Attach(engine::World& world) override;
    void EndFrame(engine::World& world, long frame) override;
    int Finish(engine::World& world) override;

private:
    bool Shoot(engine::World& world, const std::string& path);

    ScreenshotRequest request_;
    int width_, height_;
    long lastFrame_ = 0;
    bool failed_ = false;
    std::unique_ptr<sdl::OffscreenRenderer> renderer_;
};

// Plays in the window on the real clock until it is closed (or after
// `options.frames` frames), the human at seat 0 as configured; keeps the
// requested pictures of what the window showed. Returns the exit status.
int RunWindowed(const HeadlessOptions& options, sdl::GameWindow& window, const ScreenshotRequest& shots);
