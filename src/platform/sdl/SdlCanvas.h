#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/art/PictureSource.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlFonts.h"

namespace engine {
class Log;
}

namespace sdl {

// Draws draw lists with an SDL renderer (a window's, or a software renderer
// on a surface for screenshots); the renderer stays the caller's.
//
// Pictures are drawn by the picture source at the whole-pixel size they appear
// on screen, quarter turns and mirrors included, and uploaded once, so that
// a frame at rest only copies pixels (SDL's software renderer is slow at
// scaling and turning). A few new sizes are drawn per frame; a picture that
// changes size every frame in an animation reuses the nearest one. A background
// the source repeats (the felt) is drawn as one square, repeated. Texts are
// rendered with DejaVu Sans through SDL_ttf and cached by string, size, wrap
// width and alignment. Textures not used for a while are released.
class Canvas {
public:
    // Without a picture source every sprite is reported once and left out.
    Canvas(SDL_Renderer* renderer, engine::Log* log, const art::PictureSource* pictures,
           std::shared_ptr<Fonts> fonts = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Draw(const engine::DrawList& list);

    size_t TextureCount() const { return pictures_.size() + texts_.size(); }
    const std::shared_ptr<Fonts>& GetFonts() const { return fonts_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };

    void DrawPicture(const engine::DrawCommand& c);
    void DrawRect(const engine::DrawCommand& c);
    void DrawText(const engine::DrawCommand& c);
    // The picture at a whole pixel size, turned `quarters` quarter turns
    // clockwise after mirroring.
    Cached* Picture(const std::string& name, int width, int height, int quarters, bool flipX, bool flipY);
    // The picture's repeat side by its source; 0 for one drawn once.
    int RepeatSide(const std::string& name) const;
    void DrawTiled(const std::string& name, int side, engine::PixelRect box, engine::Rgba color);
    Cached* Text(const engine::DrawCommand& c);
    void ReleaseUnused();
    void ReportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    engine::Log* log_;
    const art::PictureSource* pictureSource_;
    uint64_t frame_ = 0;
    int rastersThisFrame_ = 0;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    std::unordered_map<std::string, Cached> pictures_;
    std::unordered_map<std::string, Cached> texts_;
    std::shared_ptr<Fonts> fonts_;
    std::unordered_set<std::string> reported_;
};

// Converts a colour channel from 0..1 to a byte, clamping.
uint8_t ToByte(float v);

}  // namespace sdl
