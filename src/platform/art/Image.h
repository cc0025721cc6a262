#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// A colour for drawing: four floats from 0 to 1, straight (not premultiplied)
// alpha. Values outside 0..1 are clamped when written to an image.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// An RGBA8 picture held in memory: rows from top to bottom, four bytes per
// pixel in the order R, G, B, A, straight alpha. The drawing helpers work on
// signed distances with an antialiased edge, so every shape is crisp at any
// pixel size; coordinates are in pixels with (0, 0) the top-left corner of
// the top-left pixel (a pixel's centre is at +0.5).
//
// `softness` is the width in pixels of the edge over which coverage goes from
// full to none: 1 gives a sharp antialiased edge, larger values a soft glow.
class Image {
public:
    Image() = default;
    // Fully transparent; negative sizes are taken as 0.
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    // The pixel at (x, y) as floats; outside the image it reads as transparent.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    void Fill(Color c);

    // Draws `c` over the pixel with the given coverage (0..1) by the usual
    // "over" rule; pixels outside the image are ignored.
    void BlendPixel(int x, int y, Color c, float coverage);

    void FillRoundedRect(float left, float top, float right, float bottom, float radius, Color c,
                         float softness = 1.0f);
    // Colour goes linearly from `topColor` at `top` to `bottomColor` at `bottom`.
    void FillRoundedRectGradient(float left, float top, float right, float bottom, float radius, Color topColor,
                                 Color bottomColor, float softness = 1.0f);
    // An outline centred on the rounded rectangle's edge.
    void StrokeRoundedRect(float left, float top, float right, float bottom, float radius, float lineWidth, Color c,
                           float softness = 1.0f);
    void FillCircle(float cx, float cy, float radius, Color c, float softness = 1.0f);
    // A ring centred on the circle of the given radius.
    void StrokeCircle(float cx, float cy, float radius, float lineWidth, Color c, float softness = 1.0f);
    // A segment with round caps.
    void DrawLine(float x0, float y0, float x1, float y1, float lineWidth, Color c, float softness = 1.0f);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

// Writes the image as a PNG file. Returns an empty string on success, else a
// message naming the path and what went wrong.
std::string WritePng(const Image& image, const std::string& path);

// Reads a PNG (or any picture stb_image knows) as RGBA8 into `out`. Returns an
// empty string on success, else a message; `out` is left untouched on failure.
std::string ReadPng(const std::string& path, Image& out);

}  // namespace art
