#pragma once

#include "platform/engine/Object.h"

namespace engine {

class World;

// A shared data object ("SO" classes): made when the world starts, enabled
// once then, alive for the whole run, compared by identity, never copied.
class DataAsset : public Object {
public:
    World& GetWorld() const { return *world_; }
    void SetWorld(World& world) { world_ = &world; }

    // Called when the world starts (after every asset's fields were set).
    virtual void OnEnable() {}

private:
    World* world_ = nullptr;
};

}  // namespace engine
