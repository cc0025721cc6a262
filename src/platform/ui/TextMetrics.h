#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class World;

// How wide a line of text is, so that texts can be wrapped and aligned
// before they are drawn. The window backend installs the metrics of its
// font; headless worlds use HeadlessTextMetrics.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Width in pixels of one line of UTF-8 text at a font size in pixels.
    virtual float LineWidth(std::string_view utf8, float pixelSize) const = 0;
    // Distance in pixels from one line to the next.
    virtual float LineHeight(float pixelSize) const = 0;

    // The world's metrics; HeadlessTextMetrics on first use.
    static const TextMetrics& Of(World& world);
    static void Install(World& world, std::shared_ptr<TextMetrics> metrics);

    // Unique to this metrics object in the program, so that a measurement
    // kept by a text is never mistaken for one of metrics made later at the
    // same address.
    uint64_t Serial() const { return serial_; }

private:
    const uint64_t serial_ = NextSerial();
    static uint64_t NextSerial();
};

// Advances close to those of DejaVu Sans, the game's font, by character
// class: enough for wrapping and layout checks without loading a font.
class HeadlessTextMetrics : public TextMetrics {
public:
    float LineWidth(std::string_view utf8, float pixelSize) const override;
    float LineHeight(float pixelSize) const override { return pixelSize * 1.17f; }
};

}  // namespace engine
