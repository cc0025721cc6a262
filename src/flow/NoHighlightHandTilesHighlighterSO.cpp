/*
 * Registers the do-nothing highlighter with HandTilesHighlighterSO as its base, adding no
 * operations of its own.
 */
#include "flow/NoHighlightHandTilesHighlighterSO.h"

#include "platform/engine/TypeRegistry.h"

void NoHighlightHandTilesHighlighterSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<NoHighlightHandTilesHighlighterSO>("NoHighlightHandTilesHighlighterSO")
        .Base<HandTilesHighlighterSO>();
}
