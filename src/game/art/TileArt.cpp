#include "game/art/TileArt.h"

#include "game/art/IconArt.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Sizes are fractions of the tile width so that every size looks the same.
constexpr float kTileCorner = 0.13f;
constexpr float kPipRadius = 0.085f;
constexpr float kPipNear = 0.25f;
constexpr float kPipMid = 0.5f;
constexpr float kPipFar = 0.75f;

const Color kIvoryTop{0.985f, 0.970f, 0.920f, 1};
const Color kIvoryBottom{0.945f, 0.925f, 0.860f, 1};
const Color kIvoryEdge{0.600f, 0.555f, 0.470f, 1};
const Color kPip{0.105f, 0.095f, 0.110f, 1};
const Color kPipShade{0.240f, 0.230f, 0.250f, 0.7f};
const Color kDivider{0.300f, 0.270f, 0.240f, 1};
const Color kHighlight{1, 1, 1, 0.6f};
const Color kBrass{0.800f, 0.640f, 0.320f, 1};
const Color kBrassShine{1.000f, 0.930f, 0.720f, 0.85f};
const Color kBackTop{0.520f, 0.120f, 0.140f, 1};
const Color kBackBottom{0.380f, 0.075f, 0.095f, 1};
const Color kBackEdge{0.230f, 0.040f, 0.055f, 1};
const Color kGold{0.900f, 0.740f, 0.400f, 0.75f};
const Color kFelt{0.090f, 0.385f, 0.205f, 1};
const Color kWhite{1, 1, 1, 1};

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The rounded outline shared by faces and backs: body, dark rim, light inner rim.
void DrawTileBody(Image& image, Color top, Color bottom, Color edge, Color innerRim) {
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    const float corner = kTileCorner * w;
    const float rim = std::max(1.0f, 0.022f * w);
    image.FillRoundedRectGradient(0, 0, w, h, corner, top, bottom);
    image.StrokeRoundedRect(rim * 0.5f, rim * 0.5f, w - rim * 0.5f, h - rim * 0.5f, corner - rim * 0.5f, rim, edge);
    const float inset = rim * 1.6f;
    image.StrokeRoundedRect(inset, inset, w - inset, h - inset, corner - inset, rim * 0.7f, innerRim, 1.5f);
}

void DrawPips(Image& image, int pips, float halfTop) {
    const float w = static_cast<float>(image.Width());
    const float radius = kPipRadius * w;
    for (const PipSpot& spot : PipLayout(pips)) {
        const float cx = spot.x * w;
        const float cy = halfTop + spot.y * w;
        image.FillCircle(cx, cy, radius, kPip);
        // A faint lighter spot low on the right makes the pip read as a hollow.
        image.FillCircle(cx + 0.25f * radius, cy + 0.25f * radius, 0.5f * radius, kPipShade,
                         std::max(1.0f, 0.6f * radius));
    }
}

// Integer hash (a variant of lowbias32) for deterministic noise.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A value in -1..1 for a lattice point.
float LatticeValue(uint32_t seed, int i, int j) {
    const uint32_t h = Hash(seed ^ Hash(static_cast<uint32_t>(i) * 0x9e3779b9U ^ Hash(static_cast<uint32_t>(j))));
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;
}

// Smooth value noise whose lattice wraps after `cellsX` × `cellsY` cells, so a
// picture that spans exactly the whole lattice repeats without a seam.
float PeriodicNoise(float u, float v, int cellsX, int cellsY, uint32_t seed) {
    const int i0 = static_cast<int>(std::floor(u));
    const int j0 = static_cast<int>(std::floor(v));
    const float fu = u - static_cast<float>(i0);
    const float fv = v - static_cast<float>(j0);
    const float su = fu * fu * (3 - 2 * fu);
    const float sv = fv * fv * (3 - 2 * fv);
    auto at = [&](int i, int j) {
        return LatticeValue(seed, ((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY);
    };
    const float top = at(i0, j0) + (at(i0 + 1, j0) - at(i0, j0)) * su;
    const float bottom = at(i0, j0 + 1) + (at(i0 + 1, j0 + 1) - at(i0, j0 + 1)) * su;
    return top + (bottom - top) * sv;
}

int CellsFor(int pixels, float cellPixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / cellPixels)));
}

}  // namespace

std::vector<PipSpot> PipLayout(int pips) {
    const PipSpot topLeft{kPipNear, kPipNear}, topRight{kPipFar, kPipNear};
    const PipSpot midLeft{kPipNear, kPipMid}, centre{kPipMid, kPipMid}, midRight{kPipFar, kPipMid};
    const PipSpot bottomLeft{kPipNear, kPipFar}, bottomRight{kPipFar, kPipFar};
    switch (pips) {
        case 0: return {};
        case 1: return {centre};
        case 2: return {topRight, bottomLeft};
        case 3: return {topRight, centre, bottomLeft};
        case 4: return {topLeft, topRight, bottomLeft, bottomRight};
        case 5: return {topLeft, topRight, centre, bottomLeft, bottomRight};
        case 6: return {topLeft, topRight, midLeft, midRight, bottomLeft, bottomRight};
        default: return {};
    }
}

Image DrawTileFace(int firstValue, int secondValue, int width) {
    if (width <= 0) return {};
    Image image(width, 2 * width);
    const float w = static_cast<float>(width);
    DrawTileBody(image, kIvoryTop, kIvoryBottom, kIvoryEdge, kHighlight);

    // The divider is engraved: a dark groove with a light lip below it.
    const float groove = std::max(1.0f, 0.04f * w);
    image.DrawLine(0.14f * w, w, 0.86f * w, w, groove, kDivider);
    image.DrawLine(0.15f * w, w + groove, 0.85f * w, w + groove, groove * 0.5f, kHighlight);

    DrawPips(image, std::max(firstValue, secondValue), 0);
    DrawPips(image, std::min(firstValue, secondValue), w);

    // The brass pin at the centre of the divider.
    image.FillCircle(0.5f * w, w, 0.06f * w, kBrass);
    image.FillCircle(0.485f * w, 0.985f * w, 0.025f * w, kBrassShine, std::max(1.0f, 0.02f * w));
    return image;
}

std::vector<std::vector<Image>> DrawTileFaceTable(int width) {
    std::vector<std::vector<Image>> table(7);
    for (int larger = 0; larger <= 6; ++larger)
        for (int smaller = 0; smaller <= larger; ++smaller)
            table[larger].push_back(DrawTileFace(larger, smaller, width));
    return table;
}

Image DrawTileBack(int width) {
    if (width <= 0) return {};
    Image image(width, 2 * width);
    const float w = static_cast<float>(width);
    const float h = 2 * w;
    DrawTileBody(image, kBackTop, kBackBottom, kBackEdge, WithAlpha(kWhite, 0.18f));

    const float inset = 0.13f * w;
    const float line = std::max(1.0f, 0.025f * w);
    image.StrokeRoundedRect(inset, inset, w - inset, h - inset, (kTileCorner * 0.6f) * w, line, kGold);
    image.StrokeCircle(0.5f * w, w, 0.2f * w, line, kGold);
    image.FillCircle(0.5f * w, w, 0.075f * w, kGold);
    for (float y : {0.45f * w, 1.55f * w}) image.FillCircle(0.5f * w, y, 0.05f * w, kGold);
    return image;
}

Image DrawFelt(int width, int height, uint32_t seed) {
    if (width <= 0 || height <= 0) return {};
    Image image(width, height);
    // Broad mottling, finer fibres and per-pixel grain; each lattice spans the
    // picture exactly so that the felt tiles.
    const int coarseX = CellsFor(width, 96), coarseY = CellsFor(height, 96);
    const int fineX = CellsFor(width, 9), fineY = CellsFor(height, 9);
    const uint32_t coarseSeed = Hash(seed * 3 + 1), fineSeed = Hash(seed * 3 + 2), grainSeed = Hash(seed * 3 + 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            const float coarse = PeriodicNoise(u * coarseX, v * coarseY, coarseX, coarseY, coarseSeed);
            const float fine = PeriodicNoise(u * fineX, v * fineY, fineX, fineY, fineSeed);
            const float grain = LatticeValue(grainSeed, x, y);
            const float shade = 1.0f + 0.05f * coarse + 0.03f * fine + 0.025f * grain;
            image.Set(x, y, {kFelt.r * shade, kFelt.g * shade, kFelt.b * shade, 1});
        }
    }
    return image;
}

// The guidance sprites keep every edge and glow within 0.47 of their size from
// the centre, so nothing is cut off at the square's border.
Image DrawPlayableArea(int size) {
    if (size <= 0) return {};
    Image image(size, size);
    const float s = static_cast<float>(size);
    const float c = 0.5f * s;
    image.FillCircle(c, c, 0.38f * s, WithAlpha(kWhite, 0.35f), std::max(1.0f, 0.15f * s));
    image.FillCircle(c, c, 0.37f * s, WithAlpha(kWhite, 0.25f));
    image.StrokeCircle(c, c, 0.39f * s, std::max(1.0f, 0.045f * s), WithAlpha(kWhite, 0.95f));
    return image;
}

// A soft glow the shape of a tile (a little larger), drawn under a tile to
// mark it.
Image DrawTileGlow(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    Image image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = 0.18f * w;
    image.FillRoundedRect(0, 0, w, h, r, WithAlpha(kWhite, 0.55f));
    image.StrokeRoundedRect(1, 1, w - 1, h - 1, r, std::max(1.0f, 0.06f * w), kWhite);
    return image;
}

Image DrawInputMarker(int size) {
    if (size <= 0) return {};
    Image image(size, size);
    const float s = static_cast<float>(size);
    const float c = 0.5f * s;
    image.StrokeCircle(c, c, 0.36f * s, 0.12f * s, WithAlpha(kWhite, 0.3f), std::max(1.0f, 0.06f * s));
    image.FillCircle(c, c, 0.34f * s, WithAlpha(kWhite, 0.2f));
    image.StrokeCircle(c, c, 0.36f * s, std::max(1.0f, 0.07f * s), kWhite);
    image.FillCircle(c, c, 0.14f * s, kWhite);
    return image;
}

Image DrawLineDot(int size) {
    if (size <= 0) return {};
    Image image(size, size);
    const float s = static_cast<float>(size);
    const float c = 0.5f * s;
    image.FillCircle(c, c, 0.36f * s, WithAlpha(kWhite, 0.35f), std::max(1.0f, 0.2f * s));
    image.FillCircle(c, c, 0.3f * s, kWhite);
    return image;
}

Image DrawTurnIndicator(int size) {
    if (size <= 0) return {};
    Image image(size, size);
    const float s = static_cast<float>(size);
    const float c = 0.5f * s;
    image.StrokeCircle(c, c, 0.36f * s, 0.14f * s, WithAlpha(kWhite, 0.35f), std::max(1.0f, 0.08f * s));
    image.StrokeCircle(c, c, 0.36f * s, std::max(1.0f, 0.09f * s), kWhite);
    image.StrokeCircle(c, c, 0.25f * s, std::max(1.0f, 0.025f * s), WithAlpha(kWhite, 0.5f));
    return image;
}

Image DrawRoundedPanel(int width, int height, float cornerRadius, Color fill, Color border, float borderWidth) {
    if (width <= 0 || height <= 0) return {};
    Image image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    image.FillRoundedRect(0, 0, w, h, cornerRadius, fill);
    if (borderWidth > 0) {
        const float half = borderWidth * 0.5f;
        image.StrokeRoundedRect(half, half, w - half, h - half, std::max(0.0f, cornerRadius - half), borderWidth,
                                border);
    }
    return image;
}

std::optional<Image> DrawPicture(std::string_view name, int width, int height) {
    constexpr std::string_view kFace = "face:";
    if (name.size() == kFace.size() + 3 && name.substr(0, kFace.size()) == kFace) {
        const char a = name[kFace.size()], dash = name[kFace.size() + 1], b = name[kFace.size() + 2];
        if (a < '0' || a > '6' || dash != '-' || b < '0' || b > '6') return std::nullopt;
        return DrawTileFace(a - '0', b - '0', width);
    }
    if (name == "back") return DrawTileBack(width);
    if (name == "felt") return DrawFelt(width, height);
    if (name == "playableArea") return DrawPlayableArea(width);
    if (name == "tileGlow") return DrawTileGlow(width, height);
    if (name == "inputMarker") return DrawInputMarker(width);
    if (name == "lineDot") return DrawLineDot(width);
    if (name == "turnIndicator") return DrawTurnIndicator(width);
    if (name.substr(0, 5) == "icon:") return DrawIcon(name, width);
    return std::nullopt;
}

}  // namespace art
