/*
 * Turns a draw list into SDL render calls, one command after another, so later commands cover
 * earlier ones. Each picture or text is first looked up by a string key; what is missing is made,
 * uploaded as a texture and kept for later frames. Every lookup stamps its texture with the frame
 * counter that Draw advances, and a sweep at the end of some frames destroys textures whose stamp
 * is old. The lookups also share a count of the pictures made this frame, which Draw resets, so
 * the drawing helpers rely on being run from Draw.
 */
#include "platform/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/Log.h"

namespace sdl {

namespace {

// Upper limit for a picture's side in pixels. A box 5000 wide gets a 4096 wide picture, which
// DrawPicture then stretches.
constexpr int kLargestPicture = 4096;
// Textures unused for this many frames are released.
constexpr uint64_t kUnusedFrames = 240;
// Counted in drawn frames, not time. With 240 above, a texture last used in frame 10 survives the
// sweep at 240 (age 230) and goes at 300 (age 290).
constexpr uint64_t kSweepEveryFrames = 60;
// New exact-size pictures drawn in one frame; beyond that a picture that
// changes size every frame (a tween) reuses a near size, scaled.
constexpr int kRasterBudgetPerFrame = 6;

// The picture turned a quarter turn clockwise `quarters` times, mirrored first.
art::Image Oriented(const art::Image& in, int quarters, bool flipX, bool flipY) {
    // Expects `quarters` in 0..3. A 3x2 picture turned once becomes 2x3, and its top left pixel
    // lands at (1, 0), the top right corner.
    const int w = in.Width(), h = in.Height();
    const bool swap = quarters % 2 == 1;
    art::Image out(swap ? h : w, swap ? w : h);
    const auto& src = in.Pixels();
    auto& dst = out.Pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // (x, y) is the pixel's place after mirroring and (sx, sy) where it is read from; the
            // switch turns only the former, which keeps mirroring ahead of turning.
            const int sx = flipX ? w - 1 - x : x, sy = flipY ? h - 1 - y : y;
            int dx = x, dy = y;
            switch (quarters) {
                case 1:
                    dx = h - 1 - y;
                    dy = x;
                    break;
                case 2:
                    dx = w - 1 - x;
                    dy = h - 1 - y;
                    break;
                case 3:
                    dx = y;
                    dy = w - 1 - x;
                    break;
                default: break;
            }
            // Widened to size_t before multiplying, so that the byte offset is not computed in
            // int.
            const size_t from = (static_cast<size_t>(sy) * w + sx) * 4;
            const size_t to = (static_cast<size_t>(dy) * out.Width() + dx) * 4;
            for (int k = 0; k < 4; ++k) dst[to + k] = src[from + k];
        }
    }
    return out;
}

// Looks at the alpha byte of each pixel and stops at the first that is not 255. One translucent
// edge pixel is enough to keep the picture blended.
bool IsOpaque(const art::Image& image) {
    const auto& p = image.Pixels();
    for (size_t i = 3; i < p.size(); i += 4)
        if (p[i] != 255) return false;
    return true;
}

// Textures are kept in the renderers' native format, so that drawing needs
// no conversion per pixel.
SDL_Texture* Upload(SDL_Renderer* renderer, const art::Image& image) {
    // Returns null for an empty image or when SDL refuses the texture; otherwise the caller owns
    // the result and has to destroy it.
    if (image.Width() <= 0 || image.Height() <= 0) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!t) return nullptr;
    // RGBA32 names a byte order in memory, ARGB8888 a packed 32-bit value, so the channels have to
    // be rearranged. Both use four bytes per pixel, hence the same row length.
    std::vector<uint8_t> native(image.Pixels().size());
    SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), image.Width() * 4,
                      SDL_PIXELFORMAT_ARGB8888, native.data(), image.Width() * 4);
    SDL_UpdateTexture(t, nullptr, native.data(), image.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Colour, alpha and blend mode are stored in the texture, which several commands may share through
// the cache. Call this before each copy, or the previous command's tint shows. The test uses the
// rounded byte: an alpha of 0.999 becomes 255 and counts as fully opaque.
void Tint(SDL_Texture* t, engine::Rgba c, bool opaque) {
    SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    const uint8_t alpha = ToByte(c.a);
    SDL_SetTextureAlphaMod(t, alpha);
    // Opaque pictures drawn fully opaque are copied, not blended.
    SDL_SetTextureBlendMode(t, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Rounds to a size a picture can be made at: 0.3 gives 1, 99.6 gives 100 and 5000 gives 4096.
int WholePixels(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kLargestPicture); }

}  // namespace

// The negated test also sends NaN to 0, before it can reach lround. 0.5 gives 127.5, rounded to
// 128.
uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

Canvas::Canvas(SDL_Renderer* renderer, engine::Log* log, const art::PictureSource* pictures,
               std::shared_ptr<Fonts> fonts)
    : renderer_(renderer),
      log_(log),
      pictureSource_(pictures),
      fonts_(fonts ? std::move(fonts) : std::make_shared<Fonts>()) {}

// Destroying an SDL renderer frees its textures too, so the canvas has to go before its renderer.
Canvas::~Canvas() {
    for (auto& [key, c] : pictures_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

// The counter moves first because every lookup below stamps its texture with it. The surface size
// is kept for DrawTiled, which skips squares outside it.
void Canvas::Draw(const engine::DrawList& list) {
    ++frame_;
    rastersThisFrame_ = 0;
    surfaceWidth_ = list.Width();
    surfaceHeight_ = list.Height();
    // A repeated background (the felt) usually covers the whole surface; then
    // clearing is wasted.
    const auto& commands = list.Commands();
    // The empty test has to come first, as front() needs an element; an empty list is therefore
    // cleared.
    const bool covered = !commands.empty() && RepeatSide(commands.front().picture) > 0 &&
                         commands.front().color.a >= 1 && commands.front().rotationDegrees == 0 &&
                         commands.front().Bounds().Contains(list.Surface());
    if (!covered) {
        // The clear colour's own alpha is ignored: the surface is always cleared to an opaque
        // colour.
        const engine::Rgba bg = list.ClearColor();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderClear(renderer_);
    }
    for (const engine::DrawCommand& c : list.Commands()) {
        switch (c.kind) {
            case engine::DrawCommand::Kind::Sprite:
            case engine::DrawCommand::Kind::Image: DrawPicture(c); break;
            case engine::DrawCommand::Kind::FillRect: DrawRect(c); break;
            case engine::DrawCommand::Kind::Text: DrawText(c); break;
        }
    }
    // Runs after the commands, since it may destroy textures and the Cached pointers handed out
    // while drawing must stay valid until then.
    if (frame_ % kSweepEveryFrames == 0) ReleaseUnused();
}

// Sprites are given by centre and size and may be turned; images are given by a box and stay
// upright. Both are brought to centre, size and angle here.
void Canvas::DrawPicture(const engine::DrawCommand& c) {
    const bool sprite = c.kind == engine::DrawCommand::Kind::Sprite;
    const float w = sprite ? c.size.x : c.box.w;
    const float h = sprite ? c.size.y : c.box.h;
    const engine::Vec2 center = sprite ? c.center : engine::Vec2{c.box.x + 0.5f * c.box.w, c.box.y + 0.5f * c.box.h};
    // Brings the angle into -180..180, so 270 becomes -90 and 359.99 about -0.01, which then
    // counts as upright.
    const double angle = sprite ? std::remainder(static_cast<double>(c.rotationDegrees), 360.0) : 0.0;
    const long quarterTurns = std::lround(angle / 90.0);
    // 89.97 degrees is 0.03 from one quarter turn and takes the pixel copy path; 45 degrees is far
    // from any and is turned by the renderer.
    const bool square = std::fabs(angle - 90.0 * static_cast<double>(quarterTurns)) < 0.05;

    // One upright texture serves all angles, so a spinning picture does not fill the cache or use
    // up the raster budget.
    if (!square) {
        // Mid-animation: the upright picture turned by the renderer.
        Cached* picture = Picture(c.picture, WholePixels(w), WholePixels(h), 0, false, false);
        if (!picture) return;
        Tint(picture->texture, c.color, false);
        const SDL_FRect dst{center.x - 0.5f * w, center.y - 0.5f * h, w, h};
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        // With no centre given SDL turns about the middle of `dst`, clockwise for positive angles,
        // and mirrors before turning, the same order as Oriented.
        SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // The remainder of a negative number is negative in C++, so 4 is added: -1 (270 degrees)
    // becomes 3.
    const int quarters = static_cast<int>(((quarterTurns % 4) + 4) % 4);
    // A repeating picture that is turned or mirrored goes on below and is drawn once, at the size
    // of the whole box.
    if (const int side = RepeatSide(c.picture); side > 0 && quarters == 0 && !c.flipX && !c.flipY) {
        DrawTiled(c.picture, side, {center.x - 0.5f * w, center.y - 0.5f * h, w, h}, c.color);
        return;
    }
    // Quarter turns and mirrors are drawn into the picture, so the renderer
    // only copies it.
    Cached* picture = Picture(c.picture, WholePixels(w), WholePixels(h), quarters, c.flipX, c.flipY);
    if (!picture) return;
    Tint(picture->texture, c.color, picture->opaque);
    const bool sideways = quarters % 2 == 1;
    // The size is given before turning, while the cached picture is already turned: a 40x80 sprite
    // on its side covers 80x40.
    float bw = sideways ? h : w, bh = sideways ? w : h;
    // Within a pixel of the picture's own size it is copied unscaled.
    if (std::fabs(bw - static_cast<float>(picture->width)) <= 1.0f &&
        std::fabs(bh - static_cast<float>(picture->height)) <= 1.0f) {
        bw = static_cast<float>(picture->width);
        bh = static_cast<float>(picture->height);
        const SDL_FRect dst{std::round(center.x - 0.5f * bw), std::round(center.y - 0.5f * bh), bw, bh};
        SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
    } else {
        // Taken when the texture's size differs clearly from the box, as with a near size reused
        // over budget or a box beyond kLargestPicture.
        const SDL_FRect dst{center.x - 0.5f * bw, center.y - 0.5f * bh, bw, bh};
        SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
    }
}

int Canvas::RepeatSide(const std::string& name) const { return pictureSource_ ? pictureSource_->RepeatSide(name) : 0; }

// The square is drawn at its own size and never scaled to the box; the box only decides how many
// are needed and where the last ones are cut.
void Canvas::DrawTiled(const std::string& name, int side, engine::PixelRect box, engine::Rgba color) {
    Cached* tile = Picture(name, side, side, 0, false, false);
    if (!tile) return;
    Tint(tile->texture, color, tile->opaque);
    // Each edge is rounded by itself rather than the width, so boxes sharing an edge meet without
    // a gap or overlap.
    const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
    const int right = static_cast<int>(std::lround(box.Right())), bottom = static_cast<int>(std::lround(box.Bottom()));
    // Only the squares that meet the surface.
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(right, surfaceWidth_), y1 = std::min(bottom, surfaceHeight_);
    const int tw = tile->width, th = tile->height;
    // Skips whole squares before the surface but keeps the pattern tied to the box's corner. With
    // left -100 and squares of 64, (0 + 100) / 64 is 1, so drawing starts at -36.
    for (int y = top + ((y0 - top) / th) * th; y < y1; y += th) {
        for (int x = left + ((x0 - left) / tw) * tw; x < x1; x += tw) {
            // The last column and row are cut, not squeezed: in a box from 0 to 100 the second
            // square of 64 shows only its left 36 pixels.
            const int w = std::min(tw, right - x), h = std::min(th, bottom - y);
            const SDL_Rect src{0, 0, w, h};
            const SDL_Rect dst{x, y, w, h};
            SDL_RenderCopy(renderer_, tile->texture, &src, &dst);
        }
    }
}

// The blend mode belongs to the renderer and Draw turns it off for clearing, so it is set again
// here; otherwise a translucent rectangle would overwrite what lies below.
void Canvas::DrawRect(const engine::DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), ToByte(c.color.a));
    const SDL_FRect r{c.box.x, c.box.y, c.box.w, c.box.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::DrawText(const engine::DrawCommand& c) {
    Cached* text = Text(c);
    if (!text) return;
    Tint(text->texture, c.color, false);
    const float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    float x = c.box.x, y = c.box.y;
    // The box places the text but does not clip it: a centred text 120 wide in a box of 100 moves
    // left by 10 and sticks out by 10 on both sides.
    switch (c.align) {
        case engine::HorizontalAlign::Left: break;
        case engine::HorizontalAlign::Center: x += 0.5f * (c.box.w - w); break;
        case engine::HorizontalAlign::Right: x += c.box.w - w; break;
    }
    switch (c.verticalAlign) {
        case engine::VerticalAlign::Top: break;
        case engine::VerticalAlign::Middle: y += 0.5f * (c.box.h - h); break;
        case engine::VerticalAlign::Bottom: y += c.box.h - h; break;
    }
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
}

// Keys look like "name/1x-@40x80": quarter turns, mirrors, then the size before turning. The part
// before '@' is the family, whose members differ only in size. The returned pointer survives later
// insertions, as unordered_map keeps its elements in place, but not the removal of its entry in
// ReleaseUnused.
Canvas::Cached* Canvas::Picture(const std::string& name, int width, int height, int quarters, bool flipX, bool flipY) {
    std::string family = name;
    family += '/';
    family += std::to_string(quarters);
    family += flipX ? 'x' : '-';
    family += flipY ? 'y' : '-';
    std::string key = family;
    key += '@';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (rastersThisFrame_ >= kRasterBudgetPerFrame) {
        // Over budget: the nearest size already drawn, scaled.
        Cached* nearest = nullptr;
        int best = 0;
        for (auto& [k, cached] : pictures_) {
            // The length test guards the index, and the '@' makes sure that the whole family
            // matched.
            if (k.size() <= family.size() || k.compare(0, family.size(), family) != 0 || k[family.size()] != '@')
                continue;
            const int d = std::abs(cached.width - width) + std::abs(cached.height - height);
            if (!nearest || d < best) nearest = &cached, best = d;
        }
        // With no size of this family at hand the picture is made in spite of the budget, so a new
        // one appears at once.
        if (nearest) {
            nearest->lastUsed = frame_;
            return nearest;
        }
    }
    // Counted before the attempt, so a name the source does not know uses up budget as well.
    ++rastersThisFrame_;
    std::optional<art::Image> image = pictureSource_ ? pictureSource_->Draw(name, width, height) : std::nullopt;
    if (!image) {
        ReportOnce("picture:" + name, "No picture is called \"" + name + "\"; it is not drawn.");
        return nullptr;
    }
    if (quarters != 0 || flipX || flipY) image = Oriented(*image, quarters, flipX, flipY);
    SDL_Texture* t = Upload(renderer_, *image);
    if (!t) {
        ReportOnce("upload:" + name, std::string("Cannot upload the picture \"") + name + "\": " + SDL_GetError());
        return nullptr;
    }
    // Stored only after the upload worked, so the cache holds no null texture and a failed picture
    // is tried again at its next use.
    Cached& c = pictures_[key];
    c = {t, image->Width(), image->Height(), frame_, IsOpaque(*image)};
    return &c;
}

// The colour is left out of the key because it is applied as a tint: the same text in two colours
// shares one texture. The size is the rounded one, so 20 and 20.4 share it too.
Canvas::Cached* Canvas::Text(const engine::DrawCommand& c) {
    const int size = Fonts::WholeSize(c.pixelSize);
    // At least 1 when wrapping, because 0 means no wrapping at all: a box 0.6 wide would otherwise
    // turn it off.
    const int wrapWidth = c.wrap ? std::max(1, static_cast<int>(c.box.w)) : 0;
    std::string key = c.text;
    key += '\x1f';
    key += std::to_string(size);
    key += '/';
    key += std::to_string(wrapWidth);
    key += '/';
    key += std::to_string(static_cast<int>(c.align));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = fonts_->At(c.pixelSize);
    if (!font) {
        ReportOnce("font", fonts_->Path().empty()
                               ? "The DejaVu Sans font (fonts-dejavu-core) is not installed; texts are not drawn."
                               : std::string("Cannot open the font: ") + TTF_GetError());
        return nullptr;
    }
    // The alignment is a setting of the shared font, so it is set before each rendering. It shifts
    // lines against each other within the texture, which is why it is part of the key.
    TTF_SetFontWrappedAlign(font, c.align == engine::HorizontalAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : c.align == engine::HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_LEFT);
    // Rendered white; the command's colour tints it. A wrap length of 0
    // breaks at newlines only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, c.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) {
        ReportOnce("text:" + c.text, std::string("Cannot render a text: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is read before the surface is freed; the texture has its own copy of the pixels.
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Cached& cached = texts_[key];
    cached = {t, w, h, frame_, false};
    return &cached;
}

void Canvas::ReleaseUnused() {
    auto sweep = [this](std::unordered_map<std::string, Cached>& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // A stamp is never ahead of the counter, so the unsigned difference cannot wrap.
            if (frame_ - it->second.lastUsed > kUnusedFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(pictures_);
    sweep(texts_);
}

void Canvas::ReportOnce(const std::string& key, const std::string& message) {
    // The key is remembered even without a log. Prefixes such as "picture:" and "upload:" let one
    // name be reported once for each kind of failure.
    if (!reported_.insert(key).second) return;
    if (log_) log_->Error(message);
}

}  // namespace sdl
