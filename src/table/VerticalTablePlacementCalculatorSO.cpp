#include "table/VerticalTablePlacementCalculatorSO.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

namespace {

// A side stops turning after this many corners.
constexpr int kLastTurn = 4;

// Angle of a tile joining a side, by the side's corner count: a double, a
// plain tile whose first value joins the previous tile, any other plain tile.
// Plain tiles lie along their run with the joining number toward the previous
// tile; doubles lie across it.
constexpr float kRotationByTurns[kLastTurn + 1][3] = {
    {90, 180, 0},  // up
    {0, 90, -90},  // right
    {90, 0, 180},  // down
    {0, 90, -90},  // right
    {90, 180, 0},  // up, for good
};

// The turns of kRotationByTurns for either side (the second turned half a
// turn further), each worked out once: every play would otherwise take a
// sine and a cosine for one of these few angles.
struct TileRotations {
    engine::Quat byTurns[kLastTurn + 1][3][2];
    engine::Quat centre[2];  // a plain centre tile, a double
};

const TileRotations& Rotations() {
    static const TileRotations rotations = [] {
        TileRotations r;
        for (int turns = 0; turns <= kLastTurn; ++turns)
            for (int column = 0; column < 3; ++column) {
                const float angle = kRotationByTurns[turns][column];
                r.byTurns[turns][column][0] = engine::Quat::FromZDegrees(angle);
                r.byTurns[turns][column][1] = engine::Quat::FromZDegrees(angle - 180.0f);
            }
        r.centre[0] = engine::Quat::FromZDegrees(0.0f);
        r.centre[1] = engine::Quat::FromZDegrees(90.0f);
        return r;
    }();
    return rotations;
}

}  // namespace

engine::Vec2 VerticalTablePlacementCalculatorSO::GetLocalPositionForCenterDomino() const {
    return tableCenterPoint.Value().xy();
}

engine::Quat VerticalTablePlacementCalculatorSO::GetRotationForCenterDomino(
    const DominoTileValues* rotatingDomino) const {
    // A plain centre tile stands along the line, a double lies across it.
    return Rotations().centre[rotatingDomino->isDouble() ? 1 : 0];
}

engine::Vec2 VerticalTablePlacementCalculatorSO::GetLocalPositionForNextTile(const DominoTileValues* centerDomino,
                                                                             TableSideEnumSO* tableSide,
                                                                             bool nextTileBeingPlayedIsDouble,
                                                                             bool nextTileIsBeingPlaced) {
    // With no line yet (no centre tile, or no side) the tile can only go to
    // the centre; answered without raising anything.
    if (!centerDomino || !tableSide) return GetLocalPositionForCenterDomino();
    if (nextTileIsBeingPlaced) onWillCalculatePositionForTableSide.Invoke(tableSide);
    return CalculateNextLocalPositionForPlayedTiles(centerDomino, tableSide, nextTileBeingPlayedIsDouble,
                                                    nextTileIsBeingPlaced);
}

const DominoTileValues* VerticalTablePlacementCalculatorSO::LastOfPlayedDominoesList(
    const DominoTileValues* centerDomino, const TableSideEnumSO* tableSide) {
    const DominoesRuntimeSetSO* played = tableSide->sidePlayedDominoes;
    if (!played || played->items.empty()) return centerDomino;
    return played->items.back();
}

engine::Vec2 VerticalTablePlacementCalculatorSO::CalculateNextLocalPositionForPlayedTiles(
    const DominoTileValues* centerDomino, TableSideEnumSO* tableSide, bool nextTileBeingPlayedIsDouble,
    bool nextTileIsBeingPlaced) {
    const DominoTileValues* previous = LastOfPlayedDominoesList(centerDomino, tableSide);
    const float distance = GetAbsoluteOffsetDistanceFromDominoTile(previous, nextTileBeingPlayedIsDouble);

    // Work in the first side's frame: the other side is mirrored through the
    // holder's origin.
    const bool mirrored = tableSide != firstTableSide;
    engine::Vec2 position = previous->Owner().LocalPosition().xy();
    if (mirrored) position = position * -1.0f;

    const bool turn = CheckForNeedOfCornerTurnReposition(position, distance, tableSide, nextTileBeingPlayedIsDouble,
                                                         nextTileIsBeingPlaced);
    // A placed tile that turns has counted its corner; a preview has not, and
    // must still run in the new direction.
    const int turnsAfter = tableSide->numberOfTurnsPerformed + (turn && !nextTileIsBeingPlaced ? 1 : 0);
    const engine::Vec2 offset =
        GetAbsoluteLocalPositionOffSetForNewPosition(distance, turn, previous->isDouble(), turnsAfter);
    const engine::Vec2 next = position + offset;
    return mirrored ? next * -1.0f : next;
}

float VerticalTablePlacementCalculatorSO::GetAbsoluteOffsetDistanceFromDominoTile(
    const DominoTileValues* previouslyPlayedDomino, bool nextDominoIsDouble) const {
    // A double lies across the line, so it takes a quarter less on its side.
    float distance = FullTileLengthSpace();
    if (previouslyPlayedDomino->isDouble()) distance -= QuarterTileLengthSpace();
    if (nextDominoIsDouble) distance -= QuarterTileLengthSpace();
    return distance;
}

bool VerticalTablePlacementCalculatorSO::CheckForNeedOfCornerTurnReposition(engine::Vec2 previousTileLocalPosition,
                                                                            float distanceToAdd,
                                                                            TableSideEnumSO* tableSide,
                                                                            bool nextTileIsADouble,
                                                                            bool nextTileIsBeingPlaced) {
    const int turns = tableSide->numberOfTurnsPerformed;
    const float x = previousTileLocalPosition.x, y = previousTileLocalPosition.y;
    const float vertical = tableVerticalBoundary.Value(), horizontal = tableHorizontalBoundary.Value();
    bool limitReached = false;
    switch (turns) {
        case 0: limitReached = y + distanceToAdd > vertical; break;
        case 1: limitReached = x + distanceToAdd > horizontal; break;
        case 2: limitReached = y - distanceToAdd < -vertical; break;
        case 3: limitReached = x + distanceToAdd > horizontal; break;
        default: return false;  // after the last corner the side runs straight on
    }

    if (limitReached && nextTileIsADouble) {
        // A double never turns a corner: it goes straight on, past the limit.
        if (nextTileIsBeingPlaced) RaiseBeyondLimit(tableSide, 1);
        return false;
    }
    if (limitReached) {
        if (nextTileIsBeingPlaced) {
            tableSide->numberOfTurnsPerformed = turns + 1;
            if (turns == 2) RaiseBeyondLimit(tableSide, 3);
        }
        return true;
    }
    if (nextTileIsBeingPlaced && turns == 3) RaiseBeyondLimit(tableSide, 3);
    return false;
}

engine::Vec2 VerticalTablePlacementCalculatorSO::GetAbsoluteLocalPositionOffSetForNewPosition(
    float currentDistanceToAdd, bool nextPositionIsATurn, bool previousTilePlayedIsDouble,
    int numberOfPerformedTurns) const {
    const float quarter = QuarterTileLengthSpace();
    float distance = currentDistanceToAdd;
    bool shift = false;
    if (nextPositionIsATurn) {
        if (previousTilePlayedIsDouble) {
            // Leaves from the end of the double, which lies across the old run.
            distance += quarter;
        } else {
            // Hugs the outer half of the previous tile.
            distance -= quarter;
            shift = true;
        }
    }
    const float side = shift ? quarter : 0.0f;
    switch (numberOfPerformedTurns) {
        case 0: return {0, distance};
        case 1: return {distance, side};
        case 2: return {side, -distance};
        case 3: return {distance, -side};
        default: return {side, distance};
    }
}

void VerticalTablePlacementCalculatorSO::RaiseBeyondLimit(TableSideEnumSO* tableSide, int times) const {
    for (int i = 0; i < times; ++i) onPlacementWillBeBeyondLimitValues.Invoke(tableSide);
}

bool VerticalTablePlacementCalculatorSO::DominoTileTopSideShouldFacePreviousDominoTile(
    const DominoTileValues* rotatingDominoTile, const DominoTileValues* previousDominoTile) {
    const int top = rotatingDominoTile->firstValue.Value();
    return top == previousDominoTile->firstValue.Value() || top == previousDominoTile->secondValue.Value();
}

engine::Quat VerticalTablePlacementCalculatorSO::GetRotationForTile(const DominoTileValues* rotatingDominoTile,
                                                                    const DominoTileValues* centerDomino,
                                                                    const TableSideEnumSO* tableSide) const {
    if (!centerDomino || !tableSide) return GetRotationForCenterDomino(rotatingDominoTile);
    const DominoTileValues* previous = LastOfPlayedDominoesList(centerDomino, tableSide);
    const bool facing = DominoTileTopSideShouldFacePreviousDominoTile(rotatingDominoTile, previous);
    const int turns = std::clamp(tableSide->numberOfTurnsPerformed, 0, kLastTurn);
    const int column = rotatingDominoTile->isDouble() ? 0 : (facing ? 1 : 2);
    return Rotations().byTurns[turns][column][tableSide == secondTableSide ? 1 : 0];
}

void VerticalTablePlacementCalculatorSO::Register(engine::TypeRegistry& registry) {
    using Self = VerticalTablePlacementCalculatorSO;
    registry.Asset<Self>("VerticalTablePlacementCalculatorSO")
        .Base<TableDominoesPlacementCalculatorSO>()
        .Field("dominoTileWidth", &Self::dominoTileWidth)
        .Field("dominoTileLenght", &Self::dominoTileLenght)
        .Field("playedDominoTilesScale", &Self::playedDominoTilesScale)
        .Field("tableCenterPoint", &Self::tableCenterPoint)
        .Field("tableVerticalBoundary", &Self::tableVerticalBoundary)
        .Field("tableHorizontalBoundary", &Self::tableHorizontalBoundary)
        .Field("firstTableSide", &Self::firstTableSide)
        .Field("secondTableSide", &Self::secondTableSide)
        .Event("onPlacementWillBeBeyondLimitValues", &Self::onPlacementWillBeBeyondLimitValues)
        .Event("onWillCalculatePositionForTableSide", &Self::onWillCalculatePositionForTableSide);
}
