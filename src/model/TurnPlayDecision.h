#pragma once

class TableSideEnumSO;
class DominoTileValues;

// One move: a tile and the end to play it on. Never changed once made. For
// the round's first tile either end may be named; the placement ignores it.
class TurnPlayDecision {
public:
    TurnPlayDecision() = default;
    // The tile comes first here although the side is declared first.
    TurnPlayDecision(DominoTileValues* dominoTile, TableSideEnumSO* tableSide)
        : playTableSide(tableSide), playDominoTile(dominoTile) {}

    TableSideEnumSO* TableSide() const { return playTableSide; }
    DominoTileValues* DominoTile() const { return playDominoTile; }

private:
    TableSideEnumSO* playTableSide = nullptr;
    DominoTileValues* playDominoTile = nullptr;
};
