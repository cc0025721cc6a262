/*
 * Moves one mark object from tile to tile by making it a child of the tile in each play it is
 * given.
 */
#include "table/LastPlayedTileMarker.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void LastPlayedTileMarker::MarkPlayedTile(DominoTilePlay play) {
    engine::SceneObject* mark = markObject.Get();
    engine::SceneObject* tile = play.DominoTileTransform();
    if (!mark || !tile) return;
    // The mark's old place on screen is not kept; the zero position below puts it at the tile's
    // origin.
    mark->SetParent(tile, false);
    mark->SetLocalPosition({0, 0, 0});
    // Switched on only after it is placed, so a mark that starts hidden first shows on the tile.
    if (!mark->ActiveSelf()) mark->SetActive(true);
}

void LastPlayedTileMarker::Register(engine::TypeRegistry& registry) {
    using Self = LastPlayedTileMarker;
    registry.Component<Self>("LastPlayedTileMarker")
        .Field("markObject", &Self::markObject)
        .Operation("MarkPlayedTile", &Self::MarkPlayedTile);
}
