/*
 * Finds the font file once, opens it at each whole pixel size on first request and keeps it open
 * until destruction. The text metrics measure with these same fonts, and turn to the fallback
 * metrics when no font can be had.
 */
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace sdl {

namespace {
const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};
}  // namespace

Fonts::Fonts() {
    for (const char* path : kFontPaths) {
        // With an error code exists() does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            path_ = path;
            break;
        }
    }
    // SDL_ttf counts its users, so every Fonts starts and stops it.
    ttfReady_ = TTF_Init() == 0;
}

Fonts::~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

int Fonts::WholeSize(float pixelSize) {
    // Negated so that NaN gives 4 too.
    if (!(pixelSize > 4)) return 4;
    return std::min(512, static_cast<int>(std::lround(pixelSize)));
}

TTF_Font* Fonts::At(float pixelSize) {
    if (!Available()) return nullptr;
    const int size = WholeSize(pixelSize);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
    // A failed opening is not stored, so the next call tries again.
    if (font) fonts_[size] = font;
    return font;
}

float FontTextMetrics::LineWidth(std::string_view utf8, float pixelSize) const {
    TTF_Font* font = fonts_->At(pixelSize);
    if (!font) return fallback_.LineWidth(utf8, pixelSize);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return fallback_.LineWidth(utf8, pixelSize);
    return static_cast<float>(w);
}

float FontTextMetrics::LineHeight(float pixelSize) const {
    TTF_Font* font = fonts_->At(pixelSize);
    if (!font) return fallback_.LineHeight(pixelSize);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace sdl
