/*
 * Chooses a double to play by counting how many tiles show its number. Both actions read the hand
 * through the seat's memory, list the playable doubles and return the first that passes their
 * test, on the first end it fits. They return nothing when no double passes.
 */
#include "ai/DoublePlayActions.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

namespace {
// The doubles of the hand's playable tiles, end by end as PlayableTiles::OnEnds lists them.
PlayableTiles PlayableDoubles(const HandNumbers& hand, const std::vector<TableSideEnumSO*>& tableSides) {
    PlayableTiles doubles;
    // The order of the ends sets the order of the doubles, so one that fits the first end is tried
    // before one that fits only the second.
    for (const TableSideEnumSO* end : tableSides) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : hand.Doubles())
            if (DominoTileValues::Fits(t.first, t.second, number)) doubles.Add(t.tile);
    }
    return doubles;
}
}  // namespace

std::optional<TurnPlayDecision> PlayDoubleBeforeGettingItKilledActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    for (DominoTileValues* tile : PlayableDoubles(hand, tableSides)) {
        const int number = tile->firstValue.Value();
        const int onTable = playedDominoesOnTable->GetAmountOfDominoesInSetWithNumber(number);
        const int inHand = hand.TilesWithNumber(number);
        // The double is played once three or more tiles with its number are on the table and at
        // most two are in the hand. In a double-six set seven tiles carry each number, so 5 on the
        // table and 2 in the hand mean nobody else holds one, and the double can wait. For
        // example, 4 and 2 plays it, 3 and 3 does not.
        if (onTable < 3 || inHand > 2 || (onTable == 5 && inHand == 2)) continue;
        return TurnPlayDecision(tile, FirstEndThatFits(tile, tableSides));
    }
    return std::nullopt;
}

std::optional<TurnPlayDecision> PlayDoubleKeepingUniquesActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                      const std::vector<TableSideEnumSO*>& tableSides,
                                                                      SeatedPlayerMemorySO* playerData) {
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    PlayableTiles doubles = PlayableDoubles(hand, tableSides);
    doubles.RemoveUniques(hand);
    for (DominoTileValues* tile : doubles) {
        // Holding 5-5, 5-1 and 5-2 makes three tiles with a 5, so the double five is passed over.
        if (hand.TilesWithNumber(tile->firstValue.Value()) > 2) continue;
        return TurnPlayDecision(tile, FirstEndThatFits(tile, tableSides));
    }
    return std::nullopt;
}

void PlayDoubleBeforeGettingItKilledActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayDoubleBeforeGettingItKilledActionSO;
    registry.Asset<Self>("PlayDoubleBeforeGettingItKilledActionSO")
        .Base<StateActionSO>()
        .Field("playedDominoesOnTable", &Self::playedDominoesOnTable);
}

void PlayDoubleKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayDoubleKeepingUniquesActionSO>("PlayDoubleKeepingUniquesActionSO").Base<StateActionSO>();
}
