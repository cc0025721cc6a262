/*
 * Registers the list of face pictures as a record, which the sprites container holds in its own
 * list.
 */
#include "table/DominoesSpriteCollection.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

void DominoesSpriteCollection::Register(engine::TypeRegistry& registry) {
    registry.Record<DominoesSpriteCollection>("DominoesSpriteCollection")
        .Field("dominoesNumberSprites", &DominoesSpriteCollection::dominoesNumberSprites);
}
