/*
 * Passes one registry to the Register function of each input type included here, so the names of a
 * type's fields and events stay in its own source.
 */
#include "input/RegisterInputTypes.h"

#include "input/DottedLineRenderer.h"
#include "input/InputAnimationHandler.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayableEndsMarker.h"
#include "input/PlayableSpotsAnimationHandler.h"
#include "input/PlayerPlayInputHandle.h"
#include "input/TurnSignalColorChecker.h"
#include "input/UnplayableTilesHandTilesHighlighterSO.h"

// A new input type needs a call here besides its own Register. No call uses a result of another.
void RegisterInputTypes(engine::TypeRegistry& registry) {
    DottedLineRenderer::Register(registry);
    InputAnimationHandler::Register(registry);
    PlayableAreaSignaler::Register(registry);
    PlayableSpotsAnimationHandler::Register(registry);
    PlayerPlayInputHandle::Register(registry);
    TurnSignalColorChecker::Register(registry);
    UnplayableTilesHandTilesHighlighterSO::Register(registry);
    PlayableEndsMarker::Register(registry);
}
