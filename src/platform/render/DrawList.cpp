/*
 * Turns the world's active objects into a culled and sorted list of draw commands in render
 * pixels. Build fixes the view first, because both the mapping of world sprites and the surface
 * used for culling come from it. It then walks the objects, and sprites and contributors alike end
 * up in Add, which drops what would not be seen and counts it. Sort runs last; a command added
 * later stays at the end until Sort is called again.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {
// The fields every command has.
DrawCommand Command(DrawCommand::Kind kind, DrawSpace space, Rgba color, int sortingOrder) {
    DrawCommand c;
    c.kind = kind;
    c.space = space;
    c.sortingOrder = sortingOrder;
    c.color = color;
    return c;
}
}  // namespace

std::array<Vec2, 4> DrawCommand::Corners() const {
    // Only sprites use center, size and rotation; the other kinds are their box as it stands.
    if (kind != Kind::Sprite) {
        return {Vec2{box.x, box.y}, Vec2{box.Right(), box.y}, Vec2{box.Right(), box.Bottom()},
                Vec2{box.x, box.Bottom()}};
    }
    // A 40 by 20 sprite turned 90 degrees takes its top-left corner from (-20, -10) to (10, -20)
    // about the centre, so its Bounds become 20 wide and 40 high.
    const float r = rotationDegrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float hw = 0.5f * size.x, hh = 0.5f * size.y;
    const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    std::array<Vec2, 4> out;
    // Clockwise on screen is the usual rotation in y-down coordinates.
    for (int i = 0; i < 4; ++i)
        out[i] = {center.x + local[i].x * c - local[i].y * s, center.y + local[i].x * s + local[i].y * c};
    return out;
}

PixelRect DrawCommand::Bounds() const {
    if (kind != Kind::Sprite) return box;
    const auto corners = Corners();
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DrawList::DrawList(const CameraView& view) : view_(view) {}

DrawList DrawList::Build(World& world) {
    const Screen& screen = Screen::Of(world);
    return Build(world, screen.Width(), screen.Height());
}

DrawList DrawList::Build(World& world, int pixelWidth, int pixelHeight) {
    // A side of at least one pixel keeps the scale above zero and the surface from being empty,
    // which would cull everything.
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    const Camera* camera = Camera::Main(world);
    // Without an active camera the default view stays: centred on the world's origin, unrotated,
    // 10 units high, on the list's own black background.
    CameraView view;
    if (camera) {
        view = camera->View(pixelWidth, pixelHeight);
    } else {
        view.pixelWidth = pixelWidth;
        view.pixelHeight = pixelHeight;
    }
    DrawList list(view);
    if (camera) list.SetClearColor(camera->backgroundColor);

    for (SceneObject* object : world.AllObjects()) {
        if (object->Destroyed() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component->Enabled()) continue;
            // A component is taken either as a sprite renderer or as a contributor, so one that is
            // both is drawn only as a sprite.
            if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
                if (!renderer->sprite) continue;
                const Vec3 scale = object->LossyScale();
                // The scale's sign is kept here, since AddWorldSprite reads a negative extent as
                // mirroring.
                const Vec2 extent{renderer->sprite->size.x * scale.x, renderer->sprite->size.y * scale.y};
                list.AddWorldSprite(renderer->sprite->picture, object->Position().xy(), extent, object->Rotation(),
                                    renderer->color, renderer->sortingOrder);
            } else if (const auto* contributor = dynamic_cast<const DrawListContributor*>(component.get())) {
                contributor->AddDrawCommands(list);
            }
        }
    }
    list.Sort();
    return list;
}

void DrawList::AddWorldSprite(const std::string& picture, Vec2 worldCenter, Vec2 worldSize, float worldRotationDegrees,
                              Rgba color, int sortingOrder) {
    DrawCommand c = Command(DrawCommand::Kind::Sprite, DrawSpace::World, color, sortingOrder);
    c.picture = picture;
    c.center = view_.WorldToRender(worldCenter);
    const float ppu = view_.PixelsPerUnit();
    // The size is made positive because Add drops commands whose bounds have no width or height,
    // and the sign lives on in the flips. At 96 pixels a unit, a world size of (-2, 1) gives 192
    // by 96 with flipX set.
    c.size = {std::fabs(worldSize.x) * ppu, std::fabs(worldSize.y) * ppu};
    c.flipX = worldSize.x < 0;
    c.flipY = worldSize.y < 0;
    // Counter-clockwise in the world, relative to the camera, is clockwise
    // with y pointing down.
    c.rotationDegrees = view_.rotationDegrees - worldRotationDegrees;
    Add(std::move(c));
}

void DrawList::AddImage(const std::string& picture, PixelRect box, Rgba color, int sortingOrder, DrawSpace space) {
    DrawCommand c = Command(DrawCommand::Kind::Image, space, color, sortingOrder);
    c.picture = picture;
    c.box = box;
    Add(std::move(c));
}

void DrawList::AddRect(PixelRect box, Rgba color, int sortingOrder, DrawSpace space) {
    DrawCommand c = Command(DrawCommand::Kind::FillRect, space, color, sortingOrder);
    c.box = box;
    Add(std::move(c));
}

void DrawList::AddText(const std::string& utf8, float pixelSize, Rgba color, PixelRect box, HorizontalAlign align,
                       bool wrap, int sortingOrder, VerticalAlign verticalAlign, DrawSpace space) {
    DrawCommand c = Command(DrawCommand::Kind::Text, space, color, sortingOrder);
    c.text = utf8;
    c.pixelSize = pixelSize;
    c.box = box;
    c.align = align;
    c.verticalAlign = verticalAlign;
    c.wrap = wrap;
    Add(std::move(c));
}

void DrawList::Add(DrawCommand command) {
    bool visible = command.color.a > 0;
    bool onSurface = true;
    if (command.kind == DrawCommand::Kind::Text) {
        // A text may overflow its box; only an empty string or a box with no
        // room at all shows nothing.
        visible = visible && !command.text.empty() && command.pixelSize >= 1 && command.box.w > 0 && command.box.h > 0;
        // Text without wrapping can run out of its box sideways, so it is tested with four box
        // widths of room on either side: a box at x 100, 50 wide, is tested from -100 to 350.
        PixelRect reach = command.box;
        if (!command.wrap) {
            reach.x -= reach.w * 4;
            reach.w *= 9;
        }
        onSurface = reach.Intersects(Surface());
    } else {
        // A turned sprite is tested by the box around its corners, so one near a corner of the
        // surface may be kept though none of it shows.
        const PixelRect bounds = command.Bounds();
        visible = visible && bounds.w > 0 && bounds.h > 0;
        onSurface = bounds.Intersects(Surface());
        if (command.kind != DrawCommand::Kind::FillRect) visible = visible && !command.picture.empty();
    }
    if (!visible || !onSurface) {
        ++culled_;
        // A transparent or empty command counts only as culled, wherever it lies; one that would
        // have shown but lies off the surface counts in both totals.
        if (visible) ++offSurface_;
        return;
    }
    commands_.push_back(std::move(command));
}

void DrawList::Sort() {
    // The sort must be stable, or commands with equal orders could swap places from the order they
    // were added in.
    std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        // The space is compared before the order, so a screen command of order -5 still comes
        // after a world command of order 100.
        if (a.space != b.space) return a.space == DrawSpace::World;
        return a.sortingOrder < b.sortingOrder;
    });
}

}  // namespace engine
