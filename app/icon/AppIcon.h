#pragma once

#include <string>
#include <vector>

#include "platform/art/Image.h"

// The program's icon for desktop menus: an upright ivory tile showing six and
// three on a rounded square of table felt. One description of its shapes,
// drawn either as pixels (the PNG sizes) or as SVG text (the scalable icon),
// so both show the same picture.
namespace app_icon {

// One shape on the unit square (x right, y down, 0..1).
struct Shape {
    enum class Kind { RoundedRect, Circle, Line };
    Kind kind = Kind::RoundedRect;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rectangle corners, line ends, or circle centre in (x0, y0)
    float radius = 0;                      // corner or circle radius
    float strokeWidth = 0;                 // > 0: outline (rectangles) or line width
    art::Color color;
    art::Color bottomColor;  // rectangles: the gradient's bottom colour
    bool gradient = false;
};

// The icon's shapes, back to front.
std::vector<Shape> Shapes();

// The icon `size` pixels on a side; transparent outside the rounded square.
art::Image DrawPng(int size);

// The same as an SVG document.
std::string DrawSvg();

}  // namespace app_icon
