#pragma once

#include <string>

#include "platform/render/DrawList.h"
#include "platform/ui/UIGraphic.h"

namespace engine {
class TypeRegistry;
}
class MatchReviewSO;
struct ReviewStep;

// The table of the review at the step shown, face up, drawn in its
// rectangle (designed 500 × 440 points, scaled to the size it is given):
// the partner's hand along the top, yours along the bottom, the right and
// left opponents' hands at the sides, the line of play in the middle, read
// row by row from end 0 to end 1. The seat that moves is lit, the tile it
// plays and the end it goes on framed in gold, and at a judged decision the
// expert's best tile framed in green. Only pictures: the names and texts
// around it are UI texts of their own.
class MatchReviewBoard : public engine::UIGraphic, public engine::DrawListContributor {
public:
    MatchReviewSO* matchReview = nullptr;
    engine::Rgba moverColor{1.0f, 0.85f, 0.3f, 0.22f};
    engine::Rgba playedColor{1.0f, 0.8f, 0.2f, 1};
    engine::Rgba bestColor{0.35f, 0.95f, 0.45f, 1};

    void AddDrawCommands(engine::DrawList& list) const override;

    static void Register(engine::TypeRegistry& registry);

private:
    // Board points to screen pixels (top-left origin) on one surface.
    struct Frame {
        engine::PixelRect box;
        float scale = 1;
        engine::Vec2 At(float x, float y) const { return {box.x + x * scale, box.y + box.h - y * scale}; }
        engine::PixelRect Box(float cx, float cy, float w, float h) const {
            const engine::Vec2 c = At(cx, cy);
            return {c.x - 0.5f * w * scale, c.y - 0.5f * h * scale, w * scale, h * scale};
        }
    };
    // A tile picture `width` wide (twice as tall) centred on (cx, cy),
    // turned `rotation` degrees clockwise.
    static void AddTile(engine::DrawList& list, const Frame& f, const std::string& picture, float cx, float cy,
                        float width, float rotation, int order);
    void DrawHands(engine::DrawList& list, const Frame& f, const ReviewStep& step, int judged) const;
    void DrawLine(engine::DrawList& list, const Frame& f, const ReviewStep& step) const;
};
