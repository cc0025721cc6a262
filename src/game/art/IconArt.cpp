#include "game/art/IconArt.h"

#include <cmath>

namespace art {

namespace {

constexpr Color kInk{1, 1, 1, 1};
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr float kPi = 3.14159265f;

// Every icon is drawn on a unit square scaled to the size; a soft shadow
// under the ink keeps it readable on light and dark backgrounds alike.
class Pen {
public:
    Pen(Image& image, float size) : image_(image), s_(size) {}

    void Line(float x0, float y0, float x1, float y1, float width) {
        image_.DrawLine(x0 * s_, y0 * s_ + Drop(), x1 * s_, y1 * s_ + Drop(), width * s_, kShadow, 2.0f);
        image_.DrawLine(x0 * s_, y0 * s_, x1 * s_, y1 * s_, width * s_, kInk);
    }
    void Disc(float cx, float cy, float r) {
        image_.FillCircle(cx * s_, cy * s_ + Drop(), r * s_, kShadow, 2.0f);
        image_.FillCircle(cx * s_, cy * s_, r * s_, kInk);
    }
    void Ring(float cx, float cy, float r, float width) {
        image_.StrokeCircle(cx * s_, cy * s_ + Drop(), r * s_, width * s_, kShadow, 2.0f);
        image_.StrokeCircle(cx * s_, cy * s_, r * s_, width * s_, kInk);
    }
    // An arc as short segments, angles in radians from the +x axis, y down.
    void Arc(float cx, float cy, float r, float from, float to, float width) {
        constexpr int kSteps = 10;
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = from + (to - from) * static_cast<float>(i) / kSteps;
            const float a1 = from + (to - from) * static_cast<float>(i + 1) / kSteps;
            Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), width);
        }
    }

private:
    float Drop() const { return s_ * 0.02f; }
    Image& image_;
    float s_;
};

void Notes(Pen& pen) {
    pen.Disc(0.32f, 0.72f, 0.10f);
    pen.Disc(0.70f, 0.64f, 0.10f);
    pen.Line(0.41f, 0.72f, 0.41f, 0.24f, 0.06f);
    pen.Line(0.79f, 0.64f, 0.79f, 0.16f, 0.06f);
    pen.Line(0.41f, 0.24f, 0.79f, 0.16f, 0.11f);
}

void Speaker(Pen& pen) {
    pen.Line(0.16f, 0.40f, 0.16f, 0.60f, 0.12f);
    pen.Line(0.22f, 0.40f, 0.22f, 0.60f, 0.12f);
    // The cone widens from the box to the mouth.
    for (float t = 0; t <= 1.0f; t += 0.0625f) {
        const float x = 0.26f + 0.20f * t;
        const float half = 0.10f + 0.16f * t;
        pen.Line(x, 0.5f - half, x, 0.5f + half, 0.06f);
    }
}

void Gear(Pen& pen) {
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kTeeth;
        pen.Line(0.5f + 0.26f * std::cos(a), 0.5f + 0.26f * std::sin(a), 0.5f + 0.38f * std::cos(a),
                 0.5f + 0.38f * std::sin(a), 0.13f);
    }
    pen.Ring(0.5f, 0.5f, 0.22f, 0.12f);
}

}  // namespace

std::optional<Image> DrawIcon(std::string_view name, int size) {
    if (size <= 0) return std::nullopt;
    Image image(size, size);
    Pen pen(image, static_cast<float>(size));
    if (name == "icon:gear") {
        Gear(pen);
    } else if (name == "icon:musicOn") {
        Notes(pen);
    } else if (name == "icon:musicOff") {
        Notes(pen);
        pen.Line(0.14f, 0.14f, 0.86f, 0.86f, 0.08f);
    } else if (name == "icon:soundOn") {
        Speaker(pen);
        pen.Arc(0.50f, 0.5f, 0.16f, -0.8f, 0.8f, 0.06f);
        pen.Arc(0.50f, 0.5f, 0.30f, -0.8f, 0.8f, 0.06f);
    } else if (name == "icon:soundOff") {
        Speaker(pen);
        pen.Line(0.62f, 0.36f, 0.86f, 0.64f, 0.07f);
        pen.Line(0.62f, 0.64f, 0.86f, 0.36f, 0.07f);
    } else {
        return std::nullopt;
    }
    return image;
}

}  // namespace art
