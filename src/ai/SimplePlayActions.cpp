/*
 * Turns a hand and the open ends into one play, or into nothing when the rule does not apply.
 * Three of the rules ask the analyser for a single end and share FirstOnEnd, differing in the end
 * they ask for and in whether they want unique tiles. The single-tile rule instead counts listings
 * over the ends first and asks the analyser only once one tile is certain. The plain first-tile
 * rule needs neither the analyser nor the memory.
 */
#include "ai/SimplePlayActions.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

namespace {
// The first tile left on `end` after filtering by uniqueness.
std::optional<TurnPlayDecision> FirstOnEnd(const DominoesRuntimeSetSO& hand, TableSideEnumSO* end, bool uniques,
                                           SeatedPlayerMemorySO* playerData) {
    const int number = EndNumber(end);
    const HandNumbers& numbers = playerData->ReadHand(hand);
    // Tiles are tried in the order of the hand reading, so the first match wins. With end 5 and
    // the tiles 5-6, 2-5 and 6-3, uniques picks 2-5, the last carrier of 2, while non-uniques
    // picks 5-6, whose numbers both occur again.
    for (const HandNumbers::Tile& t : numbers.Tiles())
        if (DominoTileValues::Fits(t.first, t.second, number) && numbers.IsLastOfANumber(t) == uniques)
            return TurnPlayDecision(t.tile, end);
    // Also reached when tiles fit the end but all belong to the other group, so an empty result
    // does not mean that the end is unplayable.
    return std::nullopt;
}
}  // namespace

std::optional<TurnPlayDecision> PlayFirstThingActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                            const std::vector<TableSideEnumSO*>& tableSides,
                                                            SeatedPlayerMemorySO*) {
    // The choice rests on the hand and the ends alone, which is why the memory parameter has no
    // name.
    return FirstPlayableTile(*playerHand, tableSides);
}

std::optional<TurnPlayDecision> PlayFirstThingOnSuggestedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(*playerHand, end, false, playerData);
}

std::optional<TurnPlayDecision> PlaySinglePlayableTileActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                    const std::vector<TableSideEnumSO*>& tableSides,
                                                                    SeatedPlayerMemorySO* playerData) {
    // Exactly one listing, end by end (a tile that fits both ends is listed
    // twice); the count stops at the second.
    DominoTileValues* tile = nullptr;
    int listed = 0;
    const HandNumbers& numbers = playerData->ReadHand(*playerHand);
    // Ends showing pip numbers: the hand's counts give the listings at once.
    bool pipEnds = true;
    for (const TableSideEnumSO* end : tableSides) {
        const int number = EndNumber(end);
        // One end outside 0 to 6 makes the sum incomplete, so the shortcut below is dropped and
        // the full scan decides.
        if (number < 0 || number > 6)
            pipEnds = false;
        else
            listed += numbers.TilesWithNumber(number);
    }
    // With ends 3 and 5, a lone 3-5 tile counts 1 + 1 = 2 and the rule gives up here. A sum of 1
    // still needs the scan, since the counts do not say which tile it is.
    if (pipEnds && listed != 1) return std::nullopt;
    // The scan counts afresh; keeping the 1 from the shortcut would make its first match look like
    // a second listing.
    listed = 0;
    for (const TableSideEnumSO* end : tableSides) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : numbers.Tiles()) {
            if (!DominoTileValues::Fits(t.first, t.second, number)) continue;
            if (++listed > 1) return std::nullopt;
            tile = t.tile;
        }
    }
    // With no listing, tile is still null and must not reach the lines below.
    if (listed != 1) return std::nullopt;
    TableSideEnumSO* suggested = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    // The tile has one listing, so at most one of two ends takes it; the suggestion is only a
    // preference and has to be checked against the tile.
    if (tile->hasValue(EndNumber(suggested))) return TurnPlayDecision(tile, suggested);
    // The suggested end was ruled out, so with two ends the remaining one gave the listing.
    for (TableSideEnumSO* end : tableSides)
        if (end != suggested) return TurnPlayDecision(tile, end);
    return std::nullopt;
}

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(*playerHand, end, true, playerData);
}

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetDiscouragedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(*playerHand, end, true, playerData);
}

void PlayFirstThingActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingActionSO>("PlayFirstThingActionSO").Base<StateActionSO>();
}

void PlayFirstThingOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFirstThingOnSuggestedSideActionSO;
    // The analyser reference is registered by the base, so no field is added here.
    registry.Asset<Self>("PlayFirstThingOnSuggestedSideActionSO").Base<AnalyserStateActionSO>();
}

void PlaySinglePlayableTileActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlaySinglePlayableTileActionSO;
    registry.Asset<Self>("PlaySinglePlayableTileActionSO").Base<AnalyserStateActionSO>();
}

void PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFromTilesWithLastNumberOnSuggestedSideActionSO;
    registry.Asset<Self>("PlayFromTilesWithLastNumberOnSuggestedSideActionSO").Base<AnalyserStateActionSO>();
}

void PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFromTilesWithLastNumberOnDiscouragedSideActionSO;
    registry.Asset<Self>("PlayFromTilesWithLastNumberOnDiscouragedSideActionSO").Base<AnalyserStateActionSO>();
}
