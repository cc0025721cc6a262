#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/FieldSetter.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

class TextMetrics;
class TypeRegistry;

// Where the lines of a text sit in its rectangle. Configured by one name:
// "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
// "middleRight", "lowerLeft", "lowerCenter" or "lowerRight".
struct TextAlignment {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Upper, Middle, Lower };
    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Middle;

    static Setter ParseFrom(const Json& v, LoadContext& c, const std::string& path);
    friend bool operator==(TextAlignment, TextAlignment) = default;
};

// One laid-out line: its text and the box it fills on the screen (pixels,
// origin bottom-left).
struct UITextLine {
    std::string text;
    UIRect box;
};

// An on-screen text in the game's font, in the graphic's colour.
class UIText final : public UIGraphic, public DrawListContributor {
public:
    std::string text;
    // Reference points, like the rectangle; scaled with it.
    float fontSize = 28;
    TextAlignment alignment;
    // Break lines at spaces (and inside words longer than the rectangle) to
    // stay within the rectangle's width; "\n" always breaks.
    bool wrap = true;

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }

    // The font size in pixels on the world's screen, or on a surface.
    float PixelSize() const;
    float PixelSizeOn(float surfaceWidth, float surfaceHeight) const;
    // The lines as they are drawn now, on the world's screen or a surface.
    std::vector<UITextLine> LayOutLines() const;
    std::vector<UITextLine> LayOutLinesOn(float surfaceWidth, float surfaceHeight) const;

    // One text command per laid-out line, each aligned across the whole
    // width of the rectangle, so the backend's font places it exactly.
    void AddDrawCommands(DrawList& list) const override;

    static void Register(TypeRegistry& registry);

private:
    // The text broken into lines and measured, kept while the text, its
    // pixel size, the wrapping width and the font stay the same: measuring
    // goes through the font's shaping, the dearest part of building a frame.
    struct MeasuredLines {
        uint64_t metrics = 0;  // TextMetrics::Serial
        std::string text;
        float pixelSize = -1, wrapWidth = -1;
        bool wrap = false;
        std::vector<std::string> lines;
        std::vector<float> widths;
        float lineHeight = 0;
    };
    const MeasuredLines& Measure(const TextMetrics& metrics, float pixelSize, float rectWidth) const;
    mutable MeasuredLines measured_;
};

}  // namespace engine
