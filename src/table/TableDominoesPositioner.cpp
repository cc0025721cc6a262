/*
 * Turns a play decision into table state and one announcement. A decision is checked, the tile's
 * sprite is set, and the tile then goes either to the centre or to a side, depending on whether a
 * centre tile exists yet. Both paths get the tile's place from the calculator, update the open
 * numbers and the shared sets, and raise the play event last, so listeners see the finished state.
 */
#include "table/TableDominoesPositioner.h"

#include <string>

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "table/DominoTileSpriteAssigner.h"
#include "table/TableDominoesPlacementCalculatorSO.h"

// The size test comes first so that the indexing after it stays in range. The placement calculator
// is not checked here, because a play works without one.
const char* TableDominoesPositioner::MissingSetting() const {
    if (tableSides.size() != 2 || !tableSides[0] || !tableSides[1]) return "tableSides (two sides)";
    if (!tableSides[0]->sidePlayedDominoes || !tableSides[1]->sidePlayedDominoes)
        return "the sidePlayedDominoes of its tableSides";
    if (!dominoesPlayedOnTable) return "dominoesPlayedOnTable";
    return nullptr;
}

// This only reports early; the same check runs again on each play, since the settings may have
// changed by then.
void TableDominoesPositioner::Awake() {
    if (const char* missing = MissingSetting())
        GetWorld().GetLog().Error("TableDominoesPositioner on \"" + Owner().Name() + "\" lacks " + missing +
                                  "; tiles cannot be played.");
}

void TableDominoesPositioner::SetDominoOnSide(TurnPlayDecision turnPlayDecision) {
    SetDominoOnSide(turnPlayDecision.DominoTile(), turnPlayDecision.TableSide());
}

// Null is accepted: later plays are then announced with the tile's current local position and
// rotation.
void TableDominoesPositioner::SetCustomPlacementCalculator(TableDominoesPlacementCalculatorSO* placementCalculator) {
    dominoPlacementCalculator = placementCalculator;
}

void TableDominoesPositioner::SetDominoOnSide(DominoTileValues* dominoTileRepresentation,
                                              TableSideEnumSO* playingSide) {
    // Bad settings or a malformed decision drop the play, loudly.
    if (const char* missing = MissingSetting()) {
        GetWorld().GetLog().Error("TableDominoesPositioner on \"" + Owner().Name() + "\" lacks " + missing +
                                  "; the play is dropped.");
        return;
    }
    if (!dominoTileRepresentation) {
        GetWorld().GetLog().Error("TableDominoesPositioner was asked to play a decision without a tile.");
        return;
    }
    // The first play needs no side, since it goes to the centre; from the second play on a side is
    // required.
    if (centerInitialDominoPlayed && !playingSide) {
        GetWorld().GetLog().Error("TableDominoesPositioner was asked to play " +
                                  dominoTileRepresentation->tileValues().ToString() + " on no table side.");
        return;
    }

    // The sprite assigner is optional; a tile without one is still played.
    if (auto* assigner = dominoTileRepresentation->Owner().GetComponent<DominoTileSpriteAssigner>())
        assigner->SetSpriteForDominoValues(dominoTileRepresentation->tileValues());

    if (!centerInitialDominoPlayed)
        PlayOnCenter(dominoTileRepresentation);
    else
        PlayOnSide(dominoTileRepresentation, playingSide);
}

void TableDominoesPositioner::PlayOnCenter(DominoTileValues* dominoTile) {
    // Set before anything else, because this pointer is what sends the following plays to a side.
    centerInitialDominoPlayed = dominoTile;
    for (TableSideEnumSO* side : tableSides) side->centerDominoReference = engine::MakeComponentRef(dominoTile);
    // The two ends open with the two halves: a 6-4 centre tile leaves 6 open on element 0 and 4 on
    // element 1. A double opens the same number on both.
    tableSides[0]->tableSideValue.SetValue(dominoTile->firstValue.Value());
    tableSides[1]->tableSideValue.SetValue(dominoTile->secondValue.Value());
    dominoesPlayedOnTable->Add(dominoTile);

    // The centre tile joins neither side's own set, so a side's count starts at zero; no side is
    // passed because the centre calls take none.
    const DominoTilePlay play = SetupDominoTilePlay(dominoTile, nullptr, true);
    onDominoTilePlayed.Invoke(play);
}

void TableDominoesPositioner::PlayOnSide(DominoTileValues* dominoTile, TableSideEnumSO* tableSide) {
    // The calculator must see the previous tile as the side's last one, so the
    // tile joins the side only after its place is known.
    const DominoTilePlay play = SetupDominoTilePlay(dominoTile, tableSide, false);
    tableSide->sidePlayedDominoes->Add(dominoTile);

    // The half that matches the open number is covered and the other half becomes open: with 5
    // open, both 5-3 and 3-5 leave 3, and 5-5 leaves 5. If the first value does not match, it
    // becomes the open number without a look at the second.
    const int first = dominoTile->firstValue.Value();
    tableSide->tableSideValue.SetValue(tableSide->tableSideValue.Value() == first ? dominoTile->secondValue.Value()
                                                                                  : first);
    dominoesPlayedOnTable->Add(dominoTile);
    onDominoTilePlayed.Invoke(play);
}

DominoTilePlay TableDominoesPositioner::SetupDominoTilePlay(DominoTileValues* dominoTile, TableSideEnumSO* tableSide,
                                                            bool isCenterDomino) {
    engine::SceneObject& tileObject = dominoTile->Owner();
    // The announcement still carries a valid tile object and pose here, so listeners need no
    // special case for a missing calculator.
    if (!dominoPlacementCalculator)
        return DominoTilePlay(&tileObject, tileObject.LocalPosition(), tileObject.LocalRotationQuat());
    engine::Vec2 position;
    engine::Quat rotation;
    if (isCenterDomino) {
        position = dominoPlacementCalculator->GetLocalPositionForCenterDomino();
        rotation = dominoPlacementCalculator->GetRotationForCenterDomino(dominoTile);
    } else {
        // The position call raises the calculator's events (the scale adjuster
        // steps) and may advance the side's corner count, which the rotation reads.
        position = dominoPlacementCalculator->GetLocalPositionForNextTile(centerInitialDominoPlayed, tableSide,
                                                                          dominoTile->isDouble(), true);
        // Must follow the position call: if that call has just turned a corner, the rotation has
        // to use the new corner count, or the tile would be turned for the old run.
        rotation = dominoPlacementCalculator->GetRotationForTile(dominoTile, centerInitialDominoPlayed, tableSide);
    }
    return DominoTilePlay(&tileObject, {position.x, position.y, 0}, rotation);
}

// SetDominoOnSide is overloaded, so the cast picks the version that takes a decision; the one
// taking a tile and a side is private.
void TableDominoesPositioner::Register(engine::TypeRegistry& registry) {
    using Self = TableDominoesPositioner;
    registry.Component<Self>("TableDominoesPositioner")
        .Field("dominoPlacementCalculator", &Self::dominoPlacementCalculator)
        .Field("tableSides", &Self::tableSides)
        .Field("dominoesPlayedOnTable", &Self::dominoesPlayedOnTable)
        .Event("onDominoTilePlayed", &Self::onDominoTilePlayed)
        .Operation("SetDominoOnSide", static_cast<void (Self::*)(TurnPlayDecision)>(&Self::SetDominoOnSide))
        .Operation("SetCustomPlacementCalculator", &Self::SetCustomPlacementCalculator);
}
