#include "platform/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/art/TileArt.h"
#include "platform/engine/Log.h"

namespace sdl {

namespace {

constexpr int kSmallestStep = 16;
constexpr int kLargestStep = 2048;
// Textures unused for this many frames are released.
constexpr uint64_t kUnusedFrames = 300;
constexpr uint64_t kSweepEveryFrames = 120;

SDL_Texture* Upload(SDL_Renderer* renderer, const art::Image& image) {
    if (image.Width() <= 0 || image.Height() <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                       image.Height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void Tint(SDL_Texture* t, engine::Rgba c) {
    SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(t, ToByte(c.a));
}

}  // namespace

uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

Canvas::Canvas(SDL_Renderer* renderer, engine::Log* log, std::shared_ptr<Fonts> fonts)
    : renderer_(renderer), log_(log), fonts_(fonts ? std::move(fonts) : std::make_shared<Fonts>()) {}

Canvas::~Canvas() {
    for (auto& [key, c] : pictures_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

int Canvas::StepSize(float pixels) {
    // 16, 23, 32, 45, 64, 91, 128, 181, 256, ...: each step √2 larger.
    for (int k = 0;; ++k) {
        const int size = static_cast<int>(std::lround(kSmallestStep * std::pow(2.0, k / 2.0)));
        if (size >= kLargestStep) return kLargestStep;
        if (!(pixels > static_cast<float>(size))) return size;
    }
}

void Canvas::Draw(const engine::DrawList& list) {
    ++frame_;
    const engine::Rgba bg = list.ClearColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);
    for (const engine::DrawCommand& c : list.Commands()) {
        switch (c.kind) {
            case engine::DrawCommand::Kind::Sprite:
            case engine::DrawCommand::Kind::Image: DrawPicture(c); break;
            case engine::DrawCommand::Kind::FillRect: DrawRect(c); break;
            case engine::DrawCommand::Kind::Text: DrawText(c); break;
        }
    }
    if (frame_ % kSweepEveryFrames == 0) ReleaseUnused();
}

void Canvas::DrawPicture(const engine::DrawCommand& c) {
    const bool sprite = c.kind == engine::DrawCommand::Kind::Sprite;
    const float w = sprite ? c.size.x : c.box.w;
    const float h = sprite ? c.size.y : c.box.h;
    Cached* picture = Picture(c.picture, w, h);
    if (!picture) return;
    Tint(picture->texture, c.color);
    SDL_FRect dst = sprite ? SDL_FRect{c.center.x - 0.5f * w, c.center.y - 0.5f * h, w, h}
                           : SDL_FRect{c.box.x, c.box.y, c.box.w, c.box.h};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    const double angle = sprite ? std::remainder(static_cast<double>(c.rotationDegrees), 360.0) : 0.0;
    if (std::fabs(angle) < 1e-3 && flip == 0)
        SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void Canvas::DrawRect(const engine::DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), ToByte(c.color.a));
    const SDL_FRect r{c.box.x, c.box.y, c.box.w, c.box.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::DrawText(const engine::DrawCommand& c) {
    Cached* text = Text(c);
    if (!text) return;
    Tint(text->texture, c.color);
    const float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    float x = c.box.x, y = c.box.y;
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

Canvas::Cached* Canvas::Picture(const std::string& name, float width, float height) {
    const int w = StepSize(width), h = StepSize(height);
    std::string key = name;
    key += '@';
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Tiles are drawn by their width (their height follows), the felt at both.
    std::optional<art::Image> image = art::DrawPicture(name, w, h);
    if (!image) {
        ReportOnce("picture:" + name, "No picture is called \"" + name + "\"; it is not drawn.");
        return nullptr;
    }
    SDL_Texture* t = Upload(renderer_, *image);
    if (!t) {
        ReportOnce("upload:" + name, std::string("Cannot upload the picture \"") + name + "\": " + SDL_GetError());
        return nullptr;
    }
    Cached& c = pictures_[key];
    c = {t, image->Width(), image->Height(), frame_};
    return &c;
}

Canvas::Cached* Canvas::Text(const engine::DrawCommand& c) {
    const int size = Fonts::WholeSize(c.pixelSize);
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
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Cached& cached = texts_[key];
    cached = {t, w, h, frame_};
    return &cached;
}

void Canvas::ReleaseUnused() {
    auto sweep = [this](std::unordered_map<std::string, Cached>& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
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
    if (!reported_.insert(key).second) return;
    if (log_) log_->Error(message);
}

}  // namespace sdl
