#pragma once

#include <optional>
#include <string_view>

#include "platform/art/Image.h"

namespace art {

// Draws the picture a sprite names, at the pixel size the renderer asks
// for. The platform has no pictures of its own: the game installs its
// source as a world service, and the renderers ask it.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Nothing for a name the source does not know.
    virtual std::optional<Image> Draw(std::string_view name, int width, int height) const = 0;
    // A background that repeats (opaque, seamless when repeated) is drawn at
    // this side and repeated over the area it covers; 0: the picture is
    // drawn once, at its size on screen.
    virtual int RepeatSide(std::string_view /*name*/) const { return 0; }
};

}  // namespace art
