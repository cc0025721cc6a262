#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlFonts.h"

namespace engine {
class Log;
}

namespace sdl {

// Draws draw lists with an SDL renderer (a window's, or a software renderer
// on a surface for screenshots); the renderer stays the caller's.
//
// Pictures are drawn by the art module at the size they appear on screen,
// rounded up to a step of a half octave so that a tile growing in an
// animation reuses its texture, and uploaded once per size. Texts are
// rendered with DejaVu Sans through SDL_ttf and cached by string, size, wrap
// width and alignment. Textures not used for a while are released.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, engine::Log* log, std::shared_ptr<Fonts> fonts = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Draw(const engine::DrawList& list);

    size_t TextureCount() const { return pictures_.size() + texts_.size(); }
    const std::shared_ptr<Fonts>& GetFonts() const { return fonts_; }

    // The raster size a picture shown at `pixels` is drawn at.
    static int StepSize(float pixels);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    void DrawPicture(const engine::DrawCommand& c);
    void DrawRect(const engine::DrawCommand& c);
    void DrawText(const engine::DrawCommand& c);
    Cached* Picture(const std::string& name, float width, float height);
    Cached* Text(const engine::DrawCommand& c);
    void ReleaseUnused();
    void ReportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    engine::Log* log_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Cached> pictures_;
    std::unordered_map<std::string, Cached> texts_;
    std::shared_ptr<Fonts> fonts_;
    std::unordered_set<std::string> reported_;
};

// Converts a colour channel from 0..1 to a byte, clamping.
uint8_t ToByte(float v);

}  // namespace sdl
