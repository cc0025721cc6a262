/*
 * Paints soft-edged shapes into a four-byte-per-pixel image and reads and writes such images as
 * PNG. A shape method gives PaintShape a bounding box, a signed distance function and a colour
 * function. PaintShape turns the distance at each pixel centre into coverage, and BlendPixel mixes
 * the colour into the stored pixel through At and Set. Rows are packed without gaps and alpha is
 * straight, which is also the layout exchanged with stb.
 */
#include "platform/art/Image.h"

// Both stb libraries are compiled here with static linkage so that no other
// part of the program that happens to carry its own copy can clash with ours.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/device/FileReplacer.h"

namespace art {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Rounds to the nearest byte, so a value that At read as byte / 255 is written back unchanged.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Coverage of a pixel whose centre lies `distance` pixels outside a shape's
// edge (negative inside), for an edge `softness` pixels wide.
float Coverage(float distance, float softness) { return Clamp01(0.5f - distance / std::max(softness, 1e-3f)); }

// Folds the point into one quarter around the centre and measures from the box shrunk by the
// radius. For a box from 0 to 10 both ways with radius 2, the point (12, 5) gives qx 4 and qy -3,
// so 4 - 2 = 2 outside; the centre gives -3 - 2 = -5.
float RoundedRectDistance(float px, float py, float left, float top, float right, float bottom, float radius) {
    const float halfW = std::max(0.0f, (right - left) * 0.5f);
    const float halfH = std::max(0.0f, (bottom - top) * 0.5f);
    // Held to half the shorter side, so an oversized radius gives fully rounded ends instead of a
    // broken shape.
    radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    const float qx = std::abs(px - (left + right) * 0.5f) - halfW + radius;
    const float qy = std::abs(py - (top + bottom) * 0.5f) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, clamped to its ends. A segment of no
    // length uses its start point, which avoids dividing by zero.
    const float t = lengthSquared > 0 ? Clamp01(((px - x0) * dx + (py - y0) * dy) / lengthSquared) : 0.0f;
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Blends a shape given by its signed distance over the pixels of the bounding
// box (widened by the edge), with a colour that may vary per pixel.
template <class Distance, class Shade>
void PaintShape(Image& image, float left, float top, float right, float bottom, float softness, Distance distance,
                Shade shade) {
    // Coverage falls to zero half a softness outside the edge, so this margin cuts off no part of
    // the soft rim.
    const float pad = softness + 1.0f;
    // The box is clipped to the image, with x1 and y1 exclusive; a shape wholly outside leaves the
    // loops nothing to do.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - pad)));
    const int x1 = std::min(image.Width(), static_cast<int>(std::ceil(right + pad)));
    const int y1 = std::min(image.Height(), static_cast<int>(std::ceil(bottom + pad)));
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float coverage = Coverage(distance(px, py), softness);
            if (coverage > 0.0f) image.BlendPixel(x, y, shade(px, py), coverage);
        }
    }
}

}  // namespace

// Negative sizes become 0 and all pixels start as transparent black. The buffer is sized from the
// clamped members, so they must be declared before it.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color c) {
    // Writes outside the image are dropped, where At reads transparent black.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// Replaces the pixels, alpha included, rather than blending over them.
void Image::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Set(x, y, c);
}

void Image::BlendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float srcA = Clamp01(c.a) * Clamp01(coverage);
    // Besides saving work, this keeps outA above zero for the division in mix.
    if (srcA <= 0.0f) return;
    const Color dst = At(x, y);
    // Red at alpha 0.5 over opaque blue gives outA 1 with half red and half blue. Over a fully
    // transparent pixel it gives outA 0.5 and pure red, as the hidden colour has no weight.
    const float outA = srcA + dst.a * (1.0f - srcA);
    // Straight alpha: the colours are weighted by their own opacity.
    auto mix = [&](float s, float d) { return (Clamp01(s) * srcA + d * dst.a * (1.0f - srcA)) / outA; };
    Set(x, y, {mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), outA});
}

void Image::FillRoundedRect(float left, float top, float right, float bottom, float radius, Color c, float softness) {
    PaintShape(
        *this, left, top, right, bottom, softness,
        [&](float px, float py) { return RoundedRectDistance(px, py, left, top, right, bottom, radius); },
        [&](float, float) { return c; });
}

void Image::FillRoundedRectGradient(float left, float top, float right, float bottom, float radius, Color topColor,
                                    Color bottomColor, float softness) {
    // The lower limit avoids dividing by zero when the box has no height.
    const float span = std::max(bottom - top, 1e-3f);
    PaintShape(
        *this, left, top, right, bottom, softness,
        [&](float px, float py) { return RoundedRectDistance(px, py, left, top, right, bottom, radius); },
        [&](float, float py) {
            // Clamped because the painted area reaches a little above and below the box, where t
            // would leave 0 to 1.
            const float t = Clamp01((py - top) / span);
            return Color{topColor.r + (bottomColor.r - topColor.r) * t, topColor.g + (bottomColor.g - topColor.g) * t,
                         topColor.b + (bottomColor.b - topColor.b) * t, topColor.a + (bottomColor.a - topColor.a) * t};
        });
}

void Image::StrokeRoundedRect(float left, float top, float right, float bottom, float radius, float lineWidth, Color c,
                              float softness) {
    const float half = lineWidth * 0.5f;
    PaintShape(
        *this, left - half, top - half, right + half, bottom + half, softness,
        [&](float px, float py) {
            // The absolute distance turns the edge into a band around it. With lineWidth 4, a
            // point 1 pixel to either side gives 1 - 2 = -1, inside the stroke, and one 3 pixels
            // away gives 1, outside it. Half the line lies beyond the box, hence the widened
            // bounds above.
            return std::abs(RoundedRectDistance(px, py, left, top, right, bottom, radius)) - half;
        },
        [&](float, float) { return c; });
}

void Image::FillCircle(float cx, float cy, float radius, Color c, float softness) {
    PaintShape(
        *this, cx - radius, cy - radius, cx + radius, cy + radius, softness,
        [&](float px, float py) { return std::hypot(px - cx, py - cy) - radius; }, [&](float, float) { return c; });
}

void Image::StrokeCircle(float cx, float cy, float radius, float lineWidth, Color c, float softness) {
    // The stroke is centred on the radius, so the bounds must reach half a line width further.
    const float outer = radius + lineWidth * 0.5f;
    PaintShape(
        *this, cx - outer, cy - outer, cx + outer, cy + outer, softness,
        [&](float px, float py) { return std::abs(std::hypot(px - cx, py - cy) - radius) - lineWidth * 0.5f; },
        [&](float, float) { return c; });
}

// Taking half the width off the distance to the segment gives round ends; equal end points draw a
// dot.
void Image::DrawLine(float x0, float y0, float x1, float y1, float lineWidth, Color c, float softness) {
    const float half = lineWidth * 0.5f;
    PaintShape(
        *this, std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
        softness, [&](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - half; },
        [&](float, float) { return c; });
}

// Returns an empty string on success and otherwise a message, as ReadPng does.
std::string WritePng(const Image& image, const std::string& path) {
    if (image.Width() == 0 || image.Height() == 0) return "cannot write an empty image to \"" + path + "\"";
    // Encoded in memory first: the file is then written whole through a
    // checked replacement, never left half-written under its name.
    std::vector<uint8_t> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.Width(), image.Height(), 4, image.Pixels().data(),
                                image.Width() * 4))
        return "could not encode the PNG \"" + path + "\"";
    if (std::string error = FileReplacer::Replace(path, png, false); !error.empty())
        return "could not write PNG \"" + path + "\": " + error;
    return {};
}

std::string ReadPng(const std::string& path, Image& out) {
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels converts any picture to the layout of Image; the file's own count
    // lands in channels and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        return "could not read picture \"" + path + "\": " + (reason ? reason : "unknown error");
    }
    Image image(width, height);
    // The pixels are copied because stb owns its buffer, which is released straight after.
    std::copy(data, data + static_cast<size_t>(width) * height * 4, image.Pixels().begin());
    stbi_image_free(data);
    // Assigned only at the end, so a failed read leaves the caller's image as it was.
    out = std::move(image);
    return {};
}

}  // namespace art
