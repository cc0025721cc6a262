#pragma once

#include <string>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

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
class UIText : public UIGraphic, public DrawListContributor {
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
};

}  // namespace engine
