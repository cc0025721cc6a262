#include "table/TilePlacementParticlesHandler.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void TilePlacementParticlesHandler::SetParentAndPositionFromPlay(DominoTilePlay tilePlay) {
    engine::SceneObject* tile = tilePlay.DominoTileTransform();
    if (!targetParticleEmiterTransform || !tile) return;
    targetParticleEmiterTransform->SetParent(tile, true);
    targetParticleEmiterTransform->SetLocalPosition({0, 0, 0});
    targetParticleEmiterTransform->SetLocalScale(engine::Vec3{1, 1, 0});
}

void TilePlacementParticlesHandler::Register(engine::TypeRegistry& registry) {
    using Self = TilePlacementParticlesHandler;
    registry.Component<Self>("TilePlacementParticlesHandler")
        .Field("targetParticleEmiterTransform", &Self::targetParticleEmiterTransform)
        .Operation("SetParentAndPositionFromPlay", &Self::SetParentAndPositionFromPlay);
}
