#include "ai/PlayDoubleBeforeGettingItKilledActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayDoubleBeforeGettingItKilledActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    for (DominoTileValues* tile : PlayableTiles::DoublesOnEnds(hand, tableSides)) {
        const int number = tile_numbers::First(tile);
        const int onTable = playedDominoesOnTable->GetAmountOfDominoesInSetWithNumber(number);
        const int inHand = hand.TilesWithNumber(number);
        if (onTable < 3 || inHand > 2 || (onTable == 5 && inHand == 2)) continue;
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
