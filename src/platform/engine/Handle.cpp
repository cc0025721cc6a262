#include "platform/engine/Handle.h"

namespace engine {

uint32_t ObjectTable::Acquire(SceneObject* object) {
    if (!free_.empty()) {
        const uint32_t slot = free_.back();
        free_.pop_back();
        slots_[slot].object = object;
        return slot;
    }
    slots_.push_back({object, 1});
    return static_cast<uint32_t>(slots_.size() - 1);
}

void ObjectTable::Release(uint32_t slot) {
    slots_[slot].object = nullptr;
    ++slots_[slot].generation;
    free_.push_back(slot);
    if (holds_ > 0)
        unpublished_ = true;
    else
        ++releases_;
}

}  // namespace engine
