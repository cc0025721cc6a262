#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/TextMetrics.h"

namespace sdl {

// The game's font, DejaVu Sans (fonts-dejavu-core), opened through SDL_ttf
// once per pixel size. Shared by the canvas that draws texts and the text
// metrics that lay them out, so both measure alike.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when the font file is missing or SDL_ttf cannot start.
    bool Available() const { return !path_.empty() && ttfReady_; }
    const std::string& Path() const { return path_; }
    // The font at a whole pixel size (rounded, 4 to 512); null when unavailable.
    TTF_Font* At(float pixelSize);
    static int WholeSize(float pixelSize);

private:
    std::string path_;
    bool ttfReady_ = false;
    std::map<int, TTF_Font*> fonts_;
};

// Text metrics of the real font, installed by the window and the screenshot
// renderer; falls back to the headless estimates without the font.
class FontTextMetrics : public engine::TextMetrics {
public:
    explicit FontTextMetrics(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
    float LineWidth(std::string_view utf8, float pixelSize) const override;
    float LineHeight(float pixelSize) const override;

private:
    std::shared_ptr<Fonts> fonts_;
    engine::HeadlessTextMetrics fallback_;
};

}  // namespace sdl
