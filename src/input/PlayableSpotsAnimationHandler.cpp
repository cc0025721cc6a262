/*
 * Spawns playable areas for a tile and a side, and later tells them to leave.
 * StartSignalForDominoOnSide works out the spot, creates the area, labels it with its side and
 * remembers it; DisableSignalers signals the remembered areas and forgets them. The areas then
 * shrink and destroy themselves, so they can outlive their entry in the list.
 */
#include "input/PlayableSpotsAnimationHandler.h"

#include "input/PlayableAreaSignaler.h"
#include "model/DominoTileValues.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "table/TableDominoesPlacementCalculatorSO.h"

void PlayableSpotsAnimationHandler::Awake() {
    // Names the first missing reference only; with both unset, the log mentions
    // placementCalculator.
    const char* missing = !placementCalculator    ? "placementCalculator"
                          : !areaSignalerTemplate ? "areaSignalerTemplate"
                                                  : nullptr;
    if (missing)
        GetWorld().GetLog().Error("PlayableSpotsAnimationHandler on \"" + Owner().Name() + "\" lacks " + missing +
                                  "; no playable areas will show.");
}

void PlayableSpotsAnimationHandler::StartSignalForDominoOnSide(TurnPlayDecision asumedPlayDecision) {
    StartSignalForDominoOnSide(asumedPlayDecision.DominoTile(), asumedPlayDecision.TableSide());
}

// Whether the tile fits the side is not checked here, so the caller must pass a pair that does. A
// missing tile, side or reference makes the call do nothing.
void PlayableSpotsAnimationHandler::StartSignalForDominoOnSide(DominoTileValues* domino, TableSideEnumSO* tableSide) {
    if (!domino || !tableSide || !placementCalculator || !areaSignalerTemplate) return;
    // The centre reference reads empty before the round's first play and
    // once the tile it named is gone (an earlier round's scene).
    const DominoTileValues* center = tableSide->centerDominoReference.Get();
    const engine::Vec2 spot =
        center ? placementCalculator->GetLocalPositionForNextTile(center, tableSide, domino->isDouble(), false)
               : placementCalculator->GetLocalPositionForCenterDomino();
    const float scale = dominoTableScale.Value();
    // Position is scaled by hand, the area's own size is not: a spot of (4, 2) at scale 0.5 lands
    // at (2, 1).
    PlayableAreaSignaler* area = areaSignalerTemplate.Instantiate(GetWorld(), {spot.x * scale, spot.y * scale, 0}, 0,
                                                                  targetParentSignalerHolder.Get());
    if (!area) return;
    area->tableSideIndicator = tableSide;
    // Kept as a handle, not a raw pointer, since the area may be destroyed before DisableSignalers
    // reaches it.
    areaSignalers.push_back(engine::MakeComponentRef(area));
}

void PlayableSpotsAnimationHandler::DisableSignalers() {
    while (!areaSignalers.empty()) {
        // This only raises the exit flag; the shrinking happens in the area's own physics steps.
        // Calling DisableSignalers again finds an empty list and does nothing.
        if (PlayableAreaSignaler* area = areaSignalers.back().Get()) area->exitSignal();
        areaSignalers.pop_back();
    }
}

void PlayableSpotsAnimationHandler::Register(engine::TypeRegistry& registry) {
    using Self = PlayableSpotsAnimationHandler;
    // The cast selects the overload taking a whole move, which unpacks it for the other one.
    registry.Component<Self>("PlayableSpotsAnimationHandler")
        .Field("placementCalculator", &Self::placementCalculator)
        .Field("dominoTableScale", &Self::dominoTableScale)
        .Field("areaSignalerTemplate", &Self::areaSignalerTemplate)
        .Field("targetParentSignalerHolder", &Self::targetParentSignalerHolder)
        .Operation("StartSignalForDominoOnSide",
                   static_cast<void (Self::*)(TurnPlayDecision)>(&Self::StartSignalForDominoOnSide))
        .Operation("DisableSignalers", &Self::DisableSignalers);
}
