#include "table/TilePlacementParticlesHandler.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void TilePlacementParticlesHandler::SetParentAndPositionFromPlay(DominoTilePlay tilePlay) {
    engine::SceneObject* tile = tilePlay.DominoTileTransform();
    if (!targetParticleEmiterTransform || !tile) return;
    engine::SceneObject& emitter = *targetParticleEmiterTransform;
    // Of the emitter's placement only its turn carries over: the position and
    // scale are set anew just below, so working out the world ones (a walk up
    // both chains of parents for each) would be thrown away.
    const float worldRotation = emitter.Rotation();
    emitter.SetParent(tile, false);
    emitter.SetRotation(worldRotation);
    emitter.SetLocalPosition({0, 0, 0});
    emitter.SetLocalScale(engine::Vec3{1, 1, 0});
}

void TilePlacementParticlesHandler::Register(engine::TypeRegistry& registry) {
    using Self = TilePlacementParticlesHandler;
    registry.Component<Self>("TilePlacementParticlesHandler")
        .Field("targetParticleEmiterTransform", &Self::targetParticleEmiterTransform)
        .Operation("SetParentAndPositionFromPlay", &Self::SetParentAndPositionFromPlay);
}
