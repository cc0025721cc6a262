#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}
class DominoTileValues;
class TableSideEnumSO;

// Where a played tile lies on the table and how it is turned, in the local,
// unscaled coordinates of the played-tiles holder (x right, y up; angles in
// degrees, counter-clockwise; at angle 0 a tile's first value points up).
// Each table shape is one concrete calculator chosen in configuration.
class TableDominoesPlacementCalculatorSO : public engine::DataAsset {
protected:
    // Tile extent in holder units.
    virtual float DominoTileWidth() const = 0;
    virtual float DominoTileLength() const = 0;

public:
    virtual engine::Vec2 GetLocalPositionForCenterDomino() const = 0;
    virtual engine::Quat GetRotationForCenterDomino(const DominoTileValues* rotatingDomino) const = 0;
    // With nextTileIsBeingPlaced the tile really goes on the table: the side's
    // corner count may advance and the calculator's events are raised. Without
    // it the answer is a preview that changes nothing (at a corner it still
    // answers where the placed tile would go).
    virtual engine::Vec2 GetLocalPositionForNextTile(const DominoTileValues* centerDomino, TableSideEnumSO* tableSide,
                                                     bool nextTileBeingPlayedIsDouble, bool nextTileIsBeingPlaced) = 0;
    // Call after the placing position call for the same tile and before the
    // tile joins the side's set: it reads the corner count that call left and
    // takes the side's last tile as the previous one.
    virtual engine::Quat GetRotationForTile(const DominoTileValues* rotatingDominoTile,
                                            const DominoTileValues* centerDomino,
                                            const TableSideEnumSO* tableSide) const = 0;

    static void Register(engine::TypeRegistry& registry);
};
