/*
 * Tallies a hand in one pass and answers number queries from the tally, so Count must run before
 * them and again whenever the hand changes.
 */
#include "ai/HandNumberCounts.h"

#include "model/DominoesRuntimeSetSO.h"

namespace {
bool IsPip(int n) { return n >= 0 && n <= 6; }
}  // namespace

void HandNumberCounts::Count(const DominoesRuntimeSetSO& countedHand) {
    // The pointer is kept for numbers outside 0..6, so the hand must outlive its use here.
    hand = &countedHand;
    counts.fill(0);
    // A tile fits a pip number when it shows it: a double counts once.
    for (const DominoTileValues* tile : countedHand.items) {
        const int first = tile->firstValue.Value(), second = tile->secondValue.Value();
        if (IsPip(first)) ++counts[static_cast<size_t>(first)];
        if (second != first && IsPip(second)) ++counts[static_cast<size_t>(second)];
    }
}

int HandNumberCounts::TilesWithNumber(int number) const {
    return IsPip(number) ? counts[static_cast<size_t>(number)] : hand->GetAmountOfDominoesInSetWithNumber(number);
}

bool HandNumberCounts::IsLastOfANumber(const DominoTileValues* tile) const {
    const int first = tile->firstValue.Value(), second = tile->secondValue.Value();
    if (TilesWithNumber(first) == 1) return true;
    // A double's second number would only repeat the test above.
    if (first == second) return false;
    return TilesWithNumber(second) == 1;
}
