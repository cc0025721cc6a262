/*
 * Adds a slot at generation 1 when none is free.
 */
#include "platform/engine/Handle.h"

namespace engine {

uint32_t ObjectTable::Append(SceneObject* object) {
    slots_.push_back({object, 1});
    return static_cast<uint32_t>(slots_.size() - 1);
}

}  // namespace engine
