/*
 * Builds sets of layer names and tests a layer against them, with inversion kept as a flag beside
 * the names.
 */
#include "platform/physics/LayerMask.h"

#include <algorithm>

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layers) {
    LayerMask mask;
    for (std::string_view layer : layers) mask.names_.emplace_back(layer);
    return mask;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& layers) {
    LayerMask mask;
    mask.names_ = layers;
    return mask;
}

bool LayerMask::Contains(std::string_view layer) const {
    const bool named = std::find(names_.begin(), names_.end(), layer) != names_.end();
    // Not-equal flips the answer for an inverted mask: for ~GetMask({"UI"}), "UI" gives true !=
    // true, so false.
    return named != inverted_;
}

LayerMask LayerMask::operator~() const {
    LayerMask inverse = *this;
    inverse.inverted_ = !inverted_;
    return inverse;
}

}  // namespace engine
