/*
 * Keeps one Screen per world as a service, made on first request, and counts its real size
 * changes.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <memory>

#include "platform/engine/World.h"

namespace engine {

Screen& Screen::Of(World& world) {
    if (Screen* existing = world.Service<Screen>()) return *existing;
    auto screen = std::make_shared<Screen>();
    world.SetService(screen);
    return *screen;
}

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping: SetSize(0, 0) on a 1×1 screen leaves version_ alone.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace engine
