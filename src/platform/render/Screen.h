#pragma once

#include <cstdint>

namespace engine {

class World;

// The surface the game is drawn on, in pixels: the window's drawable area, or
// the offscreen picture of a headless run. The game is laid out for a
// portrait screen; its shape (width ÷ height) is the cameras' aspect ratio.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // The world's screen; a headless one of the default size on first use.
    static Screen& Of(World& world);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Pixels per window point (2 on a typical hi-dpi display, 1 headless).
    float DpiScale() const { return dpiScale_; }
    // Changes on every change of size, so that components can notice.
    uint64_t Version() const { return version_; }

    // Sizes below one pixel are taken as one.
    void SetSize(int width, int height);
    void SetDpiScale(float scale) { dpiScale_ = scale > 0 ? scale : 1.0f; }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpiScale_ = 1.0f;
    uint64_t version_ = 0;
};

}  // namespace engine
