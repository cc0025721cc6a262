#pragma once

#include "model/DominoTilePlay.h"
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
class TypeRegistry;
}  // namespace engine

// Puts the placement particle emitter on the played tile, so it follows the
// tile during its move; what the emitter emits, and when, is its own affair.
class TilePlacementParticlesHandler : public engine::Component {
public:
    engine::SceneObject* targetParticleEmiterTransform = nullptr;

    void SetParentAndPositionFromPlay(DominoTilePlay tilePlay);

    static void Register(engine::TypeRegistry& registry);
};
