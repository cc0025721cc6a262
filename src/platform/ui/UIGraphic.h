#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class TypeRegistry;
class World;

// A rectangle on the screen in pixels, origin at the bottom-left corner, y
// up (the pointer's convention).
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    float Right() const { return x + width; }
    float Top() const { return y + height; }
};

// The common base of the on-screen image and text: a coloured rectangle in
// screen space, drawn over the table.
//
// Layout for portrait screens: the UI is designed at a reference surface of
// kReferenceWidth × kReferenceHeight points. `anchor` picks a point of the
// screen (0,0 bottom-left, 1,1 top-right); the object's world position (x, y)
// is the offset from it in reference points, so children move with their
// parent. `size` is in reference points, multiplied by the object's world
// scale; `pivot` is the point of the rectangle that sits on the anchor plus
// offset. One scale factor, the smaller of width ÷ reference width and
// height ÷ reference height, turns reference points into pixels, so a layout
// anchored to the edges fits any window shape without stretching.
class UIGraphic : public Component {
public:
    static constexpr float kReferenceWidth = 540;
    static constexpr float kReferenceHeight = 960;

    // Alpha is opacity. It is stored as set, even outside 0..1 (fades may
    // overshoot); drawing clamps it.
    Rgba color{1, 1, 1, 1};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    // Higher orders are drawn on top; equal orders in creation order.
    int sortingOrder = 0;

    Rgba GetColor() const { return color; }
    void SetColor(Rgba c) { color = c; }
    // Changes the opacity only; red, green and blue stay.
    void SetAlpha(float alpha) { color.a = alpha; }

    // The rectangle on the world's screen right now.
    UIRect ScreenRect() const;
    // The rectangle on a surface of this size (a screenshot of another size).
    UIRect RectOn(float surfaceWidth, float surfaceHeight) const;
    // Pixels per reference point on the world's screen, or on a surface.
    static float PixelsPerPoint(World& world);
    static float PixelsPerPoint(float surfaceWidth, float surfaceHeight);
    // Drawn at all: active, enabled and not fully transparent.
    bool IsDrawn() const;
    // The colour as drawn: alpha clamped to 0..1.
    Rgba DrawnColor() const;
    // From the UI's bottom-left origin to the draw list's top-left one.
    static PixelRect ToPixelRect(UIRect r, float surfaceHeight) {
        return {r.x, surfaceHeight - r.y - r.height, r.width, r.height};
    }

    static void Register(TypeRegistry& registry);

protected:
    // Only the image and the text are placed in scenes.
    UIGraphic() = default;
};

}  // namespace engine
