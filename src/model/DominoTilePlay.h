#pragma once

#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

// One tile placed on the table: the tile's object and where it is going,
// local to the played-tiles holder (z is 0). Never changed once made.
class DominoTilePlay {
public:
    DominoTilePlay() = default;
    DominoTilePlay(engine::SceneObject* dominoTileTransform, engine::Vec3 targetPosition, engine::Quat targetRotation)
        : dominoTileTransform_(dominoTileTransform), targetPosition_(targetPosition), targetRotation_(targetRotation) {}

    engine::SceneObject* DominoTileTransform() const { return dominoTileTransform_; }
    engine::Vec3 TargetPosition() const { return targetPosition_; }
    engine::Quat TargetRotation() const { return targetRotation_; }

private:
    engine::SceneObject* dominoTileTransform_ = nullptr;
    engine::Vec3 targetPosition_{};
    engine::Quat targetRotation_{};
};
