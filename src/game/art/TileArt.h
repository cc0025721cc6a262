#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/art/Image.h"

// The game's pictures, drawn by code at start-up at whatever pixel size the
// renderer asks for, so they stay crisp at every window size. Every function
// returns a new image; a size of 0 or less gives an empty image.
//
// Tile pictures are portrait, twice as tall as wide: the top half is the
// square from y = 0 to width, the bottom half from width to 2 × width.
// The guidance sprites (playable area, marker, dots, turn indicator) are
// white on transparent so that a sprite renderer's colour tints them.
namespace art {

// Centre of one pip in a half of a tile, as fractions of the half's side
// (x to the right, y down, 0..1).
struct PipSpot {
    float x = 0, y = 0;
};

// The classic layout of 0 to 6 pips on one half; any other count gives none.
std::vector<PipSpot> PipLayout(int pips);

// The face of the tile with the two numbers (0..6), the larger on the top
// half whatever the order of the arguments. Ivory with dark pips and a
// divider across the middle; `width` in pixels, height 2 × width.
Image DrawTileFace(int firstValue, int secondValue, int width);

// All 28 faces, indexed as the sprites container is: [larger][smaller], so
// entry a holds a + 1 pictures (smaller number 0 … a).
std::vector<std::vector<Image>> DrawTileFaceTable(int width);

// The back of a tile: same outline as a face, dark red with a gold inlay.
Image DrawTileBack(int width);

// Green table felt with a subtle, deterministic noise texture that tiles
// seamlessly when repeated; the same seed gives the same picture.
Image DrawFelt(int width, int height, uint32_t seed = 1);

// The pulsing spot at an open end where the dragged tile fits: a soft disc
// with a bright ring. Square, `size` pixels.
Image DrawPlayableArea(int size);

// The marker that follows the finger during a drag: a ring with a centre dot.
Image DrawInputMarker(int size);

// One dot of the dotted line from the dragged tile to the marker.
Image DrawLineDot(int size);

// The ring shown next to the seat whose turn it is.
Image DrawTurnIndicator(int size);

// A rounded panel for screens and buttons; the border is drawn inside the
// panel's outline and left out when `borderWidth` is 0 or less.
Image DrawRoundedPanel(int width, int height, float cornerRadius, Color fill, Color border, float borderWidth);

// The picture with the given name, for sprites that name what they show:
// "face:A-B" (A and B from 0 to 6, in either order), "back", "felt",
// "playableArea", "inputMarker", "lineDot", "turnIndicator", and the icons
// "icon:..." of IconArt.h. Tiles are drawn
// `width` pixels wide (and twice as tall), the square sprites `width` on a
// side, the felt at `width` × `height`. An unknown name gives nothing.
std::optional<Image> DrawPicture(std::string_view name, int width, int height);

}  // namespace art
