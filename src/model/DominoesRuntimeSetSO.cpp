/*
 * Answers questions about a set by scanning its items on each call, with no index or cached count,
 * so the answers follow the set as it stands. Questions about sides are first turned into
 * questions about numbers, and hasValue then decides the fit. Lookups of one tile compare
 * DominoValues, so the order of the two numbers does not matter. Items are used without a null
 * test and must not be null.
 */
#include "model/DominoesRuntimeSetSO.h"

#include "model/DominoTileValues.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

DominoTileList DominoesRuntimeSetSO::GetPlayableDominoesForTableSides(TableSideEnumSO* tableSide) const {
    return GetPlayableDominoesForNumbers(tableSide->tableSideValue.Value());
}

// The sides must not be null. Their order is kept, and two sides showing the same number list each
// fitting tile twice.
DominoTileList DominoesRuntimeSetSO::GetPlayableDominoesForTableSides(
    const std::vector<TableSideEnumSO*>& tableSides) const {
    std::vector<int> numbers;
    numbers.reserve(tableSides.size());
    for (TableSideEnumSO* side : tableSides) numbers.push_back(side->tableSideValue.Value());
    return GetPlayableDominoesForNumbers(numbers);
}

DominoTileList DominoesRuntimeSetSO::GetPlayableDominoesForNumbers(int number) const {
    DominoTileList out;
    for (DominoTileValues* t : items)
        if (t->hasValue(number)) out.push_back(t);
    return out;
}

// Two passes keep the matches of the first number ahead of those of the second. For 6 and 4, a
// hand of 6-4, 4-1, 6-2 gives 6-4, 6-2, 6-4, 4-1. Twice the set is the longest possible result,
// hence the reserve.
DominoTileList DominoesRuntimeSetSO::GetPlayableDominoesForNumbers(int firstNumber, int secondNumber) const {
    DominoTileList out;
    out.reserve(items.size() * 2);
    for (DominoTileValues* t : items)
        if (t->hasValue(firstNumber)) out.push_back(t);
    for (DominoTileValues* t : items)
        if (t->hasValue(secondNumber)) out.push_back(t);
    return out;
}

DominoTileList DominoesRuntimeSetSO::GetPlayableDominoesForNumbers(const std::vector<int>& numbers) const {
    DominoTileList out;
    for (int n : numbers)
        for (DominoTileValues* t : items)
            if (t->hasValue(n)) out.push_back(t);
    return out;
}

// One match settles it, so the scan stops there.
bool DominoesRuntimeSetSO::HasPlayableForNumbers(int firstNumber, int secondNumber) const {
    for (DominoTileValues* t : items)
        if (t->hasValue(firstNumber) || t->hasValue(secondNumber)) return true;
    return false;
}

bool DominoesRuntimeSetSO::DominoTileHasLastOfNumberInSet(const DominoTileValues* domino) const {
    // Both numbers are counted in one pass over the set.
    const int first = domino->firstValue.Value();
    const int second = domino->secondValue.Value();
    // For a double both counts would be the same, so the second is skipped.
    const bool isDouble = first == second;
    int firstCount = 0, secondCount = 0;
    for (DominoTileValues* t : items) {
        if (t->hasValue(first)) ++firstCount;
        if (!isDouble && t->hasValue(second)) ++secondCount;
    }
    // The count includes the tile itself when it is in the set, so 1 means no other tile fits that
    // number. In a set of 6-4 and 6-2, the 6-4 gives 2 for six and 1 for four, hence true.
    return firstCount == 1 || (!isDouble && secondCount == 1);
}

int DominoesRuntimeSetSO::GetAmountOfDominoesInSetWithNumber(int number) const {
    int count = 0;
    for (DominoTileValues* t : items)
        if (t->hasValue(number)) ++count;
    return count;
}

// Asking for 3 looks for the 3-3. As hasValue lets -1 take every tile, -1 is answered by any
// double.
bool DominoesRuntimeSetSO::SetContainsDoubleForNumber(int number) const {
    for (DominoTileValues* t : items)
        if (t->hasValue(number) && t->isDouble()) return true;
    return false;
}

bool DominoesRuntimeSetSO::SetContainsDominoWithValues(int firstValue, int secondValue) const {
    return GetDominoTileFromSetWithValues(firstValue, secondValue) != nullptr;
}

DominoTileValues* DominoesRuntimeSetSO::GetDominoDoubleTileFromSetWithValue(int value) const {
    return GetDominoTileFromSetWithValues(DominoValues(value, value));
}

DominoTileValues* DominoesRuntimeSetSO::GetDominoTileFromSetWithValues(int firstValue, int secondValue) const {
    return GetDominoTileFromSetWithValues(DominoValues(firstValue, secondValue));
}

// Returns the first match in set order, or null. Both pairs are sorted larger first, so 4,6 and
// 6,4 find the same tile.
DominoTileValues* DominoesRuntimeSetSO::GetDominoTileFromSetWithValues(DominoValues dominoValues) const {
    for (DominoTileValues* t : items)
        if (t->tileValues() == dominoValues) return t;
    return nullptr;
}

int DominoesRuntimeSetSO::GetBestComplementaryNumberForTilesWithNumber(int n) const {
    int bestNumber = 0, bestCount = 0;
    for (DominoTileValues* t : GetPlayableDominoesForNumbers(n)) {
        const int other = n == t->firstValue.Value() ? t->secondValue.Value() : t->firstValue.Value();
        // A double of n has no other number to offer.
        if (other == n) continue;
        const int count = GetAmountOfDominoesInSetWithNumber(other);
        // The strict comparison keeps the earlier partner on a tie. With n = 5 and the set 5-1,
        // 5-3, 3-2, partner 1 counts 1 and partner 3 counts 2, so the result is 3.
        if (count > bestCount) {
            bestNumber = other;
            bestCount = count;
        }
    }
    return bestNumber;
}

// Adds up the pips: 6-4 and 3-3 make 16, and an empty set makes 0.
int DominoesRuntimeSetSO::GetCurrentSetTotalScore() const {
    int total = 0;
    for (DominoTileValues* t : items) total += t->firstValue.Value() + t->secondValue.Value();
    return total;
}

void DominoesRuntimeSetSO::Register(engine::TypeRegistry& registry) {
    using Self = DominoesRuntimeSetSO;
    // The cast on Add names the exact signature to bind, the one taking a single tile.
    registry.Asset<Self>("DominoesRuntimeSetSO")
        .Field("onRuntimeSetChanged", &Self::onRuntimeSetChanged)
        .Field("clearOnEnabled", &Self::clearOnEnabled)
        .Operation("RemoveAll", &Self::RemoveAll)
        .Operation("Add", static_cast<void (Self::*)(DominoTileValues*)>(&Self::Add))
        .Operation("Remove", &Self::Remove);
}
