#pragma once

#include <optional>
#include <string_view>

#include "platform/art/Image.h"

namespace art {

// The settings icons, white line drawings on a transparent square `size`
// pixels on a side: "icon:gear", "icon:musicOn" and "icon:musicOff" (a pair of
// notes, struck through when off), "icon:soundOn" and "icon:soundOff" (a
// loudspeaker with sound waves, or with a cross). An unknown name gives nothing.
std::optional<Image> DrawIcon(std::string_view name, int size);

}  // namespace art
