#include "ai/PlayDoubleKeepingUniquesActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayDoubleKeepingUniquesActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                      const std::vector<TableSideEnumSO*>& tableSides,
                                                                      SeatedPlayerMemorySO* playerData) {
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    PlayableTiles doubles = PlayableTiles::DoublesOnEnds(hand, tableSides);
    doubles.RemoveUniques(hand);
    for (DominoTileValues* tile : doubles) {
        if (hand.TilesWithNumber(tile_numbers::First(tile)) > 2) continue;
        return TurnPlayDecision(tile, FirstEndThatFits(tile, tableSides));
    }
    return std::nullopt;
}

void PlayDoubleKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayDoubleKeepingUniquesActionSO>("PlayDoubleKeepingUniquesActionSO").Base<StateActionSO>();
}
