#pragma once

// The shipped Game scene in a test world, for the screens a player opens:
// its own data folder and language, a screen of a chosen size, scripted
// pointer and key input, taps on objects found by their path of names,
// frames run by the virtual clock and pictures of what the player sees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace engine {
class HeadlessInput;
class SceneObject;
}  // namespace engine
namespace sdl {
class OffscreenRenderer;
}

// An object by its path of names ("RoundEndScreen/Row1/Total"); a missing
// one fails the test and is null.
engine::SceneObject* FindByPath(engine::World& world, const std::string& path);

class GameTable {
public:
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input;
    std::filesystem::path data;
#if DOMINOES_HAS_SDL
    std::unique_ptr<sdl::OffscreenRenderer> renderer;
#endif

    explicit GameTable(const std::string& name, const std::string& language = "en", int width = 540, int height = 960,
                       uint64_t seed = 7);
    ~GameTable();

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world->Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    template <class T>
    T* Asset(const std::string& id) const {
        T* t = world->Asset<T>(id);
        EXPECT_NE(t, nullptr) << id;
        return t;
    }
    // An object by its path of names: "NewMatchScreen/PlayButton".
    engine::SceneObject* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    std::string Text(const std::string& path) const;
    // Presses and releases the pointer on the middle of an object's graphic.
    void Tap(const std::string& path);

    // Every text drawn at or above `sortingOrder` lies inside the screen and
    // fits its box; returns how many there were.
    int CheckTextsFit(int sortingOrder) const;

    // Saves the frame for people to look at; returns the path ("" without a renderer).
    std::string Screenshot(const std::string& name);
};

// The window shapes every screen must fit.
struct ScreenShape {
    const char* name;
    int width, height;
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"standard", 540, 960}, {"9x21", 540, 1260}, {"wide", 1000, 560}, {"verytall", 360, 1400}};
