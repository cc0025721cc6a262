/*
 * Describes the icon once, as a list of shapes in unit coordinates, and renders that list in two
 * ways. Shapes() builds it from the constants and helpers below; DrawPng scales it by the pixel
 * size and paints an image, while DrawSvg scales it to a 256-unit view box and writes markup. Both
 * walk the list in order, so later shapes cover earlier ones, and a new kind of shape needs a case
 * in both.
 */
#include "AppIcon.h"

#include <cmath>
#include <cstdio>

#include "game/art/TileArt.h"

namespace app_icon {

namespace {

const art::Color kFeltTop{0.145f, 0.505f, 0.290f, 1};
const art::Color kFeltBottom{0.070f, 0.330f, 0.180f, 1};
const art::Color kShadow{0, 0, 0, 0.30f};
const art::Color kIvoryTop{0.985f, 0.970f, 0.920f, 1};
const art::Color kIvoryBottom{0.930f, 0.905f, 0.835f, 1};
const art::Color kIvoryEdge{0.600f, 0.555f, 0.470f, 1};
const art::Color kInk{0.105f, 0.095f, 0.110f, 1};

// The tile: 2:1 portrait, centred.
constexpr float kLeft = 0.30f, kRight = 0.70f, kTop = 0.10f, kBottom = 0.90f;
// 0.40, so two square halves fill the height exactly: 0.10 to 0.50 and 0.50 to 0.90.
constexpr float kHalf = (kRight - kLeft);  // side of one square half

// Sets the gradient flag in every case; callers that want a flat colour or an outline clear it
// afterwards.
Shape Rect(float x0, float y0, float x1, float y1, float radius, art::Color top, art::Color bottom) {
    Shape s;
    s.x0 = x0, s.y0 = y0, s.x1 = x1, s.y1 = y1, s.radius = radius;
    s.color = top, s.bottomColor = bottom, s.gradient = true;
    return s;
}

// Pip spots are fractions of one half, scaled by its side: x 0.5 gives 0.30 + 0.5 * 0.40 = 0.50,
// the tile's middle. `halfTop` picks the upper or lower half.
void AddPips(std::vector<Shape>& shapes, int pips, float halfTop) {
    for (const art::PipSpot& spot : art::PipLayout(pips)) {
        Shape s;
        s.kind = Shape::Kind::Circle;
        s.x0 = kLeft + spot.x * kHalf;
        s.y0 = halfTop + spot.y * kHalf;
        s.radius = 0.036f;
        s.color = kInk;
        shapes.push_back(s);
    }
}

// Clamps each channel to 0..1 before rounding, so each takes two digits and the text fills the 8
// bytes with its terminator. The felt's top colour gives 37, 129, 74, thus "#25814a". Alpha is
// dropped; DrawSvg writes it separately for rectangles.
std::string Hex(art::Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Scales from the unit square to the SVG's 256-unit view box: 0.30 becomes "76.80". The factor
// must match the viewBox in DrawSvg.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v * 256.0f);
    return text;
}

}  // namespace

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    shapes.push_back(Rect(0.04f, 0.04f, 0.96f, 0.96f, 0.20f, kFeltTop, kFeltBottom));
    // The tile's own rectangle moved 0.02 right and 0.03 down, so it shows only along the right
    // and bottom edges once the tile is drawn over it.
    Shape shadow = Rect(kLeft + 0.02f, kTop + 0.03f, kRight + 0.02f, kBottom + 0.03f, 0.06f, kShadow, kShadow);
    shadow.gradient = false;
    shapes.push_back(shadow);
    shapes.push_back(Rect(kLeft, kTop, kRight, kBottom, 0.06f, kIvoryTop, kIvoryBottom));
    // Inset by half the 0.01 stroke, with the radius reduced alike: an SVG stroke is centred on
    // its path, so its outer edge meets the tile's edge.
    Shape rim = Rect(kLeft + 0.005f, kTop + 0.005f, kRight - 0.005f, kBottom - 0.005f, 0.055f, kIvoryEdge, kIvoryEdge);
    rim.gradient = false;
    rim.strokeWidth = 0.01f;
    shapes.push_back(rim);
    Shape divider;
    divider.kind = Shape::Kind::Line;
    divider.x0 = kLeft + 0.06f, divider.x1 = kRight - 0.06f;
    divider.y0 = divider.y1 = 0.5f;
    divider.strokeWidth = 0.018f;
    divider.color = kInk;
    shapes.push_back(divider);
    AddPips(shapes, 6, kTop);
    // The lower half starts at 0.10 + 0.40 = 0.50, the height of the divider.
    AddPips(shapes, 3, kTop + kHalf);
    return shapes;
}

art::Image DrawPng(int size) {
    art::Image image(size, size);
    const float s = static_cast<float>(size);
    for (const Shape& shape : Shapes()) {
        switch (shape.kind) {
            case Shape::Kind::RoundedRect:
                // The outline is tested first, as a positive stroke width takes precedence over
                // the fill. For the flat fill, the last argument is 2% of the side but at least 1:
                // 5.12 at size 256, 1 at size 16.
                if (shape.strokeWidth > 0)
                    image.StrokeRoundedRect(shape.x0 * s, shape.y0 * s, shape.x1 * s, shape.y1 * s, shape.radius * s,
                                            shape.strokeWidth * s, shape.color);
                else if (shape.gradient)
                    image.FillRoundedRectGradient(shape.x0 * s, shape.y0 * s, shape.x1 * s, shape.y1 * s,
                                                  shape.radius * s, shape.color, shape.bottomColor);
                else
                    image.FillRoundedRect(shape.x0 * s, shape.y0 * s, shape.x1 * s, shape.y1 * s, shape.radius * s,
                                          shape.color, std::fmax(1.0f, 0.02f * s));
                break;
            case Shape::Kind::Circle:
                image.FillCircle(shape.x0 * s, shape.y0 * s, shape.radius * s, shape.color);
                break;
            case Shape::Kind::Line:
                image.DrawLine(shape.x0 * s, shape.y0 * s, shape.x1 * s, shape.y1 * s, shape.strokeWidth * s,
                               shape.color);
                break;
        }
    }
    return image;
}

std::string DrawSvg() {
    std::string defs, body;
    int gradients = 0;
    for (const Shape& shape : Shapes()) {
        switch (shape.kind) {
            case Shape::Kind::RoundedRect: {
                std::string paint = Hex(shape.color);
                // Each gradient gets its own id, "g1" for the felt and "g2" for the tile, which
                // the paint then refers to. Outlines keep the plain colour.
                if (shape.gradient && shape.strokeWidth <= 0) {
                    const std::string id = "g" + std::to_string(++gradients);
                    defs += "<linearGradient id=\"" + id +
                            "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                            "<stop offset=\"0\" stop-color=\"" +
                            Hex(shape.color) +
                            "\"/>"
                            "<stop offset=\"1\" stop-color=\"" +
                            Hex(shape.bottomColor) + "\"/></linearGradient>";
                    paint = "url(#" + id + ")";
                }
                body += "<rect x=\"" + Number(shape.x0) + "\" y=\"" + Number(shape.y0) + "\" width=\"" +
                        Number(shape.x1 - shape.x0) + "\" height=\"" + Number(shape.y1 - shape.y0) + "\" rx=\"" +
                        Number(shape.radius) + "\"";
                if (shape.strokeWidth > 0)
                    body +=
                        " fill=\"none\" stroke=\"" + paint + "\" stroke-width=\"" + Number(shape.strokeWidth) + "\"";
                else
                    body += " fill=\"" + paint + "\"";
                // Only the shadow is translucent: 0.30 prints as "0.300000", cut to "0.30".
                if (shape.color.a < 1) body += " fill-opacity=\"" + std::to_string(shape.color.a).substr(0, 4) + "\"";
                body += "/>\n";
                break;
            }
            case Shape::Kind::Circle:
                body += "<circle cx=\"" + Number(shape.x0) + "\" cy=\"" + Number(shape.y0) + "\" r=\"" +
                        Number(shape.radius) + "\" fill=\"" + Hex(shape.color) + "\"/>\n";
                break;
            case Shape::Kind::Line:
                body += "<line x1=\"" + Number(shape.x0) + "\" y1=\"" + Number(shape.y0) + "\" x2=\"" +
                        Number(shape.x1) + "\" y2=\"" + Number(shape.y1) + "\" stroke=\"" + Hex(shape.color) +
                        "\" stroke-width=\"" + Number(shape.strokeWidth) + "\" stroke-linecap=\"round\"/>\n";
                break;
        }
    }
    // Gradients were gathered apart from the shapes so that they can all stand in one defs block
    // ahead of them.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n<defs>" +
           defs + "</defs>\n" + body + "</svg>\n";
}

}  // namespace app_icon
