/*
 * Draws the step that the review asset shows, as rectangles and tile pictures. AddDrawCommands
 * fits the design into the graphic's pixel rectangle as a Frame, then passes it with the step to
 * DrawHands and DrawLine. Both lay out in board points with y upwards, and Frame turns these into
 * pixels. Stacking rests on three sorting orders: the mover's light at the base, frames one above,
 * tiles two above, so that a frame shows only as a rim.
 */
#include "game/MatchReviewBoard.h"

#include <algorithm>
#include <string>

#include "game/MatchReviewSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/DrawList.h"

namespace {

// The design, in board points (origin bottom-left).
constexpr float kWidth = 500, kHeight = 440;
constexpr float kTile = 26, kPitch = 29;             // hand tiles: 26 × 52, 29 apart
constexpr float kSideColumns = 4, kSideRowGap = 56;  // side hands: two rows of up to four
constexpr float kLineTile = 22, kLineGap = 2;        // line tiles: 22 × 44
// Margins, used on both sides: a row of the line may be 500 - 2 × 124 = 252 wide, which clears the
// left hand, whose light ends at 118.
constexpr float kLineLeft = 124, kLineBottom = 70, kLineRowPitch = 50;
constexpr float kFrame = 3;  // the width of a frame around a tile

// As the sprites name them, the larger number first.
std::string Face(int a, int b) { return "face:" + DominoValues(a, b).ToString(); }

}  // namespace

void MatchReviewBoard::AddDrawCommands(engine::DrawList& list) const {
    if (!IsDrawn() || !matchReview) return;
    const std::vector<ReviewStep>& steps = matchReview->Steps();
    const int shown = matchReview->Step();
    // With no steps yet, step 0 is out of range too, so nothing is drawn and the index below stays
    // valid.
    if (shown < 0 || shown >= static_cast<int>(steps.size())) return;
    const float w = static_cast<float>(list.Width()), h = static_cast<float>(list.Height());
    Frame f;
    f.box = ToPixelRect(RectOn(w, h), h);
    // The smaller ratio keeps the whole board inside: a box of 1000 × 660 pixels gives min(2, 1.5)
    // = 1.5, a board 750 wide and a shift of 125 to the right.
    f.scale = std::min(f.box.w / kWidth, f.box.h / kHeight);
    // Centred in the rectangle when its shape is not the design's.
    f.box.x += 0.5f * (f.box.w - kWidth * f.scale);
    f.box.y += 0.5f * (f.box.h - kHeight * f.scale);
    f.box.w = kWidth * f.scale;
    f.box.h = kHeight * f.scale;
    const ReviewStep& step = steps[static_cast<size_t>(shown)];
    DrawHands(list, f, step, matchReview->Current());
    DrawLine(list, f, step);
}

void MatchReviewBoard::AddTile(engine::DrawList& list, const Frame& f, const std::string& picture, float cx, float cy,
                               float width, float rotation, int order) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Sprite;
    c.space = engine::DrawSpace::Screen;
    c.sortingOrder = order;
    c.picture = picture;
    c.center = f.At(cx, cy);
    c.size = {width * f.scale, 2 * width * f.scale};
    c.rotationDegrees = rotation;
    list.Add(std::move(c));
}

void MatchReviewBoard::DrawHands(engine::DrawList& list, const Frame& f, const ReviewStep& step, int judged) const {
    const MatchReview& review = matchReview->Review();
    // Null when the step has no judged decision (judged is -1); then no green frame is drawn.
    const JudgedDecision* decision = judged >= 0 && judged < static_cast<int>(review.decisions.size())
                                         ? &review.decisions[static_cast<size_t>(judged)]
                                         : nullptr;
    for (int seat = 0; seat < 4; ++seat) {
        const std::vector<DominoValues>& hand = step.hands[static_cast<size_t>(seat)];
        const int n = static_cast<int>(hand.size());
        // Where tile i of the hand lies: a row along the top or bottom, or two
        // rows of up to four at a side.
        auto place = [&](int i, float& x, float& y) {
            if (seat == 0 || seat == 2) {
                // Seven tiles run from 250 - 3 × 29 = 163 to 337.
                x = kWidth / 2 + (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * kPitch;
                y = seat == 0 ? kTile : kHeight - kTile;
                return;
            }
            const int row = i / static_cast<int>(kSideColumns), column = i % static_cast<int>(kSideColumns);
            // Each row is centred by its own count: seven tiles at seat 3 make a row of four at
            // 14.5 to 101.5 and, below it, three at 29 to 87.
            const int inRow = std::min(static_cast<int>(kSideColumns), n - row * static_cast<int>(kSideColumns));
            const float middle = seat == 3 ? 2 * kPitch : kWidth - 2 * kPitch;
            x = middle + (static_cast<float>(column) - 0.5f * static_cast<float>(inRow - 1)) * kPitch;
            y = kHeight / 2 + (row == 0 ? 0.5f : -0.5f) * kSideRowGap;
        };
        // An empty hand has no first and last tile to measure. At a round's end step.seat is the
        // winner, so tiles it still holds are lit as well.
        const bool moving = step.seat == seat && n > 0;
        if (moving) {
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            place(0, x0, y0);
            place(n - 1, x1, y1);
            const float left = std::min(x0, x1) - kTile, right = std::max(x0, x1) + kTile;
            const float top = std::max(y0, y1) + kTile + 4, bottom = std::min(y0, y1) - kTile - 4;
            if (seat == 1 || seat == 3) {
                const float xs = (seat == 3 ? 2 * kPitch : kWidth - 2 * kPitch);
                // Four columns wide whatever the count: the last tile may end a shorter second
                // row, so left and right need not span the first.
                const float half = 0.5f * kSideColumns * kPitch + 2;
                list.AddRect(f.Box(xs, 0.5f * (top + bottom), 2 * half, top - bottom), moverColor, sortingOrder);
            } else {
                list.AddRect(f.Box(0.5f * (left + right), 0.5f * (top + bottom), right - left + 4, top - bottom),
                             moverColor, sortingOrder);
            }
        }
        for (int i = 0; i < n; ++i) {
            const DominoValues& tile = hand[static_cast<size_t>(i)];
            float x = 0, y = 0;
            place(i, x, y);
            const bool played = moving && step.kind == ReviewStep::Kind::Play && step.tile == tile;
            // Compared as text, since the verdict keeps its tiles that way. When the expert
            // prefers the same tile on the other end, there is no green frame.
            const bool best = decision && decision->bestTile != decision->tile && decision->bestTile == tile.ToString();
            if (played || best)
                list.AddRect(f.Box(x, y, kTile + 2 * kFrame, 2 * kTile + 2 * kFrame), played ? playedColor : bestColor,
                             sortingOrder + 1);
            AddTile(list, f, Face(tile.firstValue, tile.secondValue), x, y, kTile, 0, sortingOrder + 2);
        }
    }
}

// Splits the line into rows first and places them afterwards, because the height of the top row
// and the left edge of each row depend on the finished split.
void MatchReviewBoard::DrawLine(engine::DrawList& list, const Frame& f, const ReviewStep& step) const {
    const std::vector<LineTile>& line = step.line;
    if (line.empty()) return;
    // Rows from the top, as text is read; each row centred.
    const float rowWidth = kWidth - 2 * kLineLeft;
    std::vector<std::vector<size_t>> rows(1);
    float used = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const float length = (line[i].left == line[i].right ? kLineTile : 2 * kLineTile) + kLineGap;
        // The last tile needs no gap after it, hence the extra kLineGap: five lying tiles of 46
        // make 230 and fit, a sixth would make 276, over 254. The test for an empty row keeps a
        // wrap from leaving one behind.
        if (used + length > rowWidth + kLineGap && !rows.back().empty()) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += length;
    }
    const float areaTop = kHeight - kLineBottom;
    // The rows are centred about y = 220: a single row lies there, two lie at 245 and 195.
    const float firstRow = 0.5f * (areaTop + kLineBottom) + 0.5f * static_cast<float>(rows.size() - 1) * kLineRowPitch;
    const bool onEnd0 = step.kind == ReviewStep::Kind::Play && step.end == 0;
    const bool onEnd1 = step.kind == ReviewStep::Kind::Play && step.end == 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Starts one gap short because n tiles have n - 1 gaps between them: two lying tiles give
        // 90, so x starts at 205.
        float width = -kLineGap;
        for (size_t i : rows[r]) width += (line[i].left == line[i].right ? kLineTile : 2 * kLineTile) + kLineGap;
        float x = 0.5f * (kWidth - width);
        const float y = firstRow - static_cast<float>(r) * kLineRowPitch;
        for (size_t i : rows[r]) {
            const LineTile& t = line[i];
            const bool isDouble = t.left == t.right;
            const float length = isDouble ? kLineTile : 2 * kLineTile;
            const float cx = x + 0.5f * length;
            // The end the move goes on, framed.
            if ((onEnd0 && i == 0) || (onEnd1 && i + 1 == line.size()))
                list.AddRect(f.Box(cx, y, (isDouble ? 1 : 2) * kLineTile + 2 * kFrame,
                                   (isDouble ? 2 : 1) * kLineTile + 2 * kFrame),
                             playedColor, sortingOrder + 1);
            // The picture has its larger number on top: turned so that each
            // number lies on its side of the line.
            const float rotation = isDouble ? 0.0f : (t.left > t.right ? 270.0f : 90.0f);
            // For a tile read 2 then 5, the 5 is on top of the picture, and 90 degrees clockwise
            // brings it to the right, towards end 1.
            AddTile(list, f, Face(t.left, t.right), cx, y, kLineTile, rotation, sortingOrder + 2);
            x += length + kLineGap;
        }
    }
}

void MatchReviewBoard::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewBoard;
    registry.Component<Self>("MatchReviewBoard")
        .Base<engine::UIGraphic>()
        .Field("matchReview", &Self::matchReview)
        .Required()
        .Field("moverColor", &Self::moverColor)
        .Field("playedColor", &Self::playedColor)
        .Field("bestColor", &Self::bestColor);
}
