#pragma once

#include "model/Channels.h"
#include "model/ValueReferences.h"
#include "table/TableDominoesPlacementCalculatorSO.h"

// A line of play that starts vertically at the centre: the first side runs
// up, the second down (the first side's rules mirrored through the holder's
// origin). Each side snakes at the boundaries, turning a corner at most four
// times (up, right, down, right, up), then runs straight on. The only state is
// the corner count kept in each TableSideEnumSO.
class VerticalTablePlacementCalculatorSO : public TableDominoesPlacementCalculatorSO {
public:
    FloatReference dominoTileWidth;
    // Tile length L: every distance derives from it. Tiles abut when W = L/2.
    FloatReference dominoTileLenght;
    // Kept for configuration; no placement rule reads it.
    FloatReference playedDominoTilesScale;
    // Centre tile position (x, y used).
    Vector3Reference tableCenterPoint;
    // A vertical run turns rather than put a tile's centre beyond |y| = V.
    FloatReference tableVerticalBoundary;
    // A horizontal run turns rather than put a tile's centre beyond x = H.
    FloatReference tableHorizontalBoundary;
    TableSideEnumSO* firstTableSide = nullptr;
    TableSideEnumSO* secondTableSide = nullptr;
    // Raised only for placed tiles (never for previews): past the boundaries,
    // and before the position of a placed tile is computed.
    TableSideEnumSOEvent onPlacementWillBeBeyondLimitValues;
    TableSideEnumSOEvent onWillCalculatePositionForTableSide;

    engine::Vec2 GetLocalPositionForCenterDomino() const override;
    engine::Quat GetRotationForCenterDomino(const DominoTileValues* rotatingDomino) const override;
    engine::Vec2 GetLocalPositionForNextTile(const DominoTileValues* centerDomino, TableSideEnumSO* tableSide,
                                             bool nextTileBeingPlayedIsDouble, bool nextTileIsBeingPlaced) override;
    engine::Quat GetRotationForTile(const DominoTileValues* rotatingDominoTile, const DominoTileValues* centerDomino,
                                    const TableSideEnumSO* tableSide) const override;

    static void Register(engine::TypeRegistry& registry);

protected:
    float DominoTileWidth() const override { return dominoTileWidth.Value(); }
    float DominoTileLength() const override { return dominoTileLenght.Value(); }

private:
    float FullTileLengthSpace() const { return dominoTileLenght.Value(); }
    float QuarterTileLengthSpace() const { return dominoTileLenght.Value() * 0.25f; }

    // The last tile of the played list (centre tile, then the side's tiles in
    // order), read without building the list: this runs for every play.
    static const DominoTileValues* LastOfPlayedDominoesList(const DominoTileValues* centerDomino,
                                                            const TableSideEnumSO* tableSide);
    engine::Vec2 CalculateNextLocalPositionForPlayedTiles(const DominoTileValues* centerDomino,
                                                          TableSideEnumSO* tableSide, bool nextTileBeingPlayedIsDouble,
                                                          bool nextTileIsBeingPlaced);
    float GetAbsoluteOffsetDistanceFromDominoTile(const DominoTileValues* previouslyPlayedDomino,
                                                  bool nextDominoIsDouble) const;
    bool CheckForNeedOfCornerTurnReposition(engine::Vec2 previousTileLocalPosition, float distanceToAdd,
                                            TableSideEnumSO* tableSide, bool nextTileIsADouble,
                                            bool nextTileIsBeingPlaced);
    engine::Vec2 GetAbsoluteLocalPositionOffSetForNewPosition(float currentDistanceToAdd, bool nextPositionIsATurn,
                                                              bool previousTilePlayedIsDouble,
                                                              int numberOfPerformedTurns) const;
    void RaiseBeyondLimit(TableSideEnumSO* tableSide, int times) const;
    static bool DominoTileTopSideShouldFacePreviousDominoTile(const DominoTileValues* rotatingDominoTile,
                                                              const DominoTileValues* previousDominoTile);
};
