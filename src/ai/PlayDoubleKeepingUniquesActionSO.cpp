#include "ai/PlayDoubleKeepingUniquesActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayDoubleKeepingUniquesActionSO::Act(TurnDecisionContext& turn) {
    const HandNumbers& hand = turn.Numbers();
    PlayableTiles doubles = PlayableTiles::DoublesOnEnds(hand, turn.Ends());
    doubles.RemoveUniques(hand);
    for (DominoTileValues* tile : doubles) {
        if (hand.TilesWithNumber(tile->firstValue.Value()) > 2) continue;
        return TurnPlayDecision(tile, FirstEndThatFits(tile, turn.Ends()));
    }
    return std::nullopt;
}

void PlayDoubleKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayDoubleKeepingUniquesActionSO>("PlayDoubleKeepingUniquesActionSO").Base<StateActionSO>();
}
