#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/CameraView.h"

namespace engine {

class World;
class DrawList;

// A rectangle in render pixels: origin at the top-left corner of the
// surface, y down, as drawing libraries count them.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Intersects(const PixelRect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    bool Contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Where a command belongs: the table seen through the camera, or the
// on-screen UI laid over it. Every screen command is drawn after every world
// command; inside each space, lower sorting orders first, equal orders in
// the order they were added.
enum class DrawSpace { World, Screen };

// One thing to draw this frame, already mapped to render pixels.
struct DrawCommand {
    enum class Kind { Sprite, Image, FillRect, Text };
    Kind kind = Kind::Sprite;
    DrawSpace space = DrawSpace::World;
    int sortingOrder = 0;
    Rgba color{1, 1, 1, 1};  // tint of pictures, colour of rectangles and text; alpha is opacity

    // Sprite and Image: the name of the picture the world's art::PictureSource draws.
    std::string picture;

    // Sprite: a picture quad centred on `center`, `size` pixels before the
    // rotation, turned `rotationDegrees` clockwise on screen; flips mirror
    // the picture (negative scales).
    Vec2 center;
    Vec2 size;
    float rotationDegrees = 0;
    bool flipX = false, flipY = false;

    // Image, FillRect and Text: the axis-aligned box on screen.
    PixelRect box;

    // Text: UTF-8 string drawn at `pixelSize` (the font's height in pixels),
    // aligned in `box`; with `wrap` lines break at the box's width.
    std::string text;
    float pixelSize = 16;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;

    // The four corners on screen (top-left, top-right, bottom-right,
    // bottom-left of the unrotated picture) and the axis-aligned bounds.
    std::array<Vec2, 4> Corners() const;
    PixelRect Bounds() const;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// Anything besides sprite renderers that draws (UI text and images, the
// guidance line, particles): a component that also derives from this is
// asked for its commands while the list is built, when it is enabled on an
// active object, in object order.
class DrawListContributor {
public:
    virtual ~DrawListContributor() = default;
    virtual void AddDrawCommands(DrawList& list) const = 0;
};

// The flat list of what one frame draws, built from the world: a sprite quad
// for every enabled SpriteRenderer with a sprite on an active object, mapped
// through the main camera, then whatever the contributors add. Commands that
// fall wholly outside the surface, or are fully transparent, are left out.
// Built headless too, so that the layout can be tested without a window.
class DrawList {
public:
    DrawList() = default;
    // An empty list for a surface of this size seen through `view`.
    explicit DrawList(const CameraView& view);

    // Builds the list for the world's screen, or for a surface of another size.
    static DrawList Build(World& world);
    static DrawList Build(World& world, int pixelWidth, int pixelHeight);

    const CameraView& View() const { return view_; }
    int Width() const { return view_.pixelWidth; }
    int Height() const { return view_.pixelHeight; }
    PixelRect Surface() const { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }
    // The camera's background colour, drawn first over the whole surface.
    Rgba ClearColor() const { return clearColor_; }
    void SetClearColor(Rgba c) { clearColor_ = c; }

    // A world-space picture of `worldSize` units centred on `worldCenter`,
    // turned `worldRotationDegrees` counter-clockwise (negative sizes mirror).
    void AddWorldSprite(const std::string& picture, Vec2 worldCenter, Vec2 worldSize, float worldRotationDegrees,
                        Rgba color, int sortingOrder);
    void AddImage(const std::string& picture, PixelRect box, Rgba color, int sortingOrder,
                  DrawSpace space = DrawSpace::Screen);
    void AddRect(PixelRect box, Rgba color, int sortingOrder, DrawSpace space = DrawSpace::Screen);
    void AddText(const std::string& utf8, float pixelSize, Rgba color, PixelRect box, HorizontalAlign align, bool wrap,
                 int sortingOrder, VerticalAlign verticalAlign = VerticalAlign::Middle,
                 DrawSpace space = DrawSpace::Screen);
    // Adds a command as it is (still culled).
    void Add(DrawCommand command);

    // In drawing order (see DrawSpace) once Sort has run; Build sorts.
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    void Sort();
    size_t Size() const { return commands_.size(); }
    // Commands left out because they fell outside the surface or were invisible.
    size_t CulledCount() const { return culled_; }
    // Of those, the ones that would have been seen but lay wholly off the surface.
    size_t OffSurfaceCount() const { return offSurface_; }

    // Whether the two lists draw the same picture: the same view, background
    // and commands in the same order (what was culled does not count).
    bool DrawsTheSameAs(const DrawList& other) const {
        return view_ == other.view_ && clearColor_ == other.clearColor_ && commands_ == other.commands_;
    }

private:
    CameraView view_;
    Rgba clearColor_{0, 0, 0, 1};
    std::vector<DrawCommand> commands_;
    size_t culled_ = 0;
    size_t offSurface_ = 0;
};

}  // namespace engine
