#pragma once

#include <initializer_list>
#include <vector>

#include "model/DominoValues.h"
#include "model/RuntimeSetSO.h"

class DominoTileValues;
class TableSideEnumSO;

using DominoTileList = std::vector<DominoTileValues*>;

// A set of tiles (a hand, the full set, the table, one end's tiles) with the
// questions the turn logic and the computer players ask of it. Queries never
// change the set and return new lists, in set order.
class DominoesRuntimeSetSO : public RuntimeSetSO<DominoTileValues> {
public:
    DominoTileList GetPlayableDominoesForTableSides(TableSideEnumSO* tableSide) const;
    DominoTileList GetPlayableDominoesForTableSides(const std::vector<TableSideEnumSO*>& tableSides) const;
    DominoTileList GetPlayableDominoesForNumbers(int number) const;
    DominoTileList GetPlayableDominoesForNumbers(int firstNumber, int secondNumber) const;
    // For each number in order, every tile that fits it: a tile that fits two
    // numbers is listed twice.
    DominoTileList GetPlayableDominoesForNumbers(const std::vector<int>& numbers) const;

    bool DominoTileHasLastOfNumberInSet(const DominoTileValues* domino) const;
    int GetAmountOfDominoesInSetWithNumber(int number) const;
    bool SetContainsDoubleForNumber(int number) const;
    bool SetContainsDominoWithValues(int firstValue, int secondValue) const;
    DominoTileValues* GetDominoDoubleTileFromSetWithValue(int value) const;
    DominoTileValues* GetDominoTileFromSetWithValues(int firstValue, int secondValue) const;
    DominoTileValues* GetDominoTileFromSetWithValues(DominoValues dominoValues) const;
    // The partner number of n most frequent in the set; 0 when no tile but a
    // double of n carries n.
    int GetBestComplementaryNumberForTilesWithNumber(int numberToGetComplementaryNumberFor) const;
    int GetCurrentSetTotalScore() const;

    // Whether any tile fits any of the numbers, without building a list.
    bool HasPlayableForNumbers(int firstNumber, int secondNumber) const;

    static void Register(engine::TypeRegistry& registry);
};
