#include "ai/PlayDoubleBeforeGettingItKilledActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayDoubleBeforeGettingItKilledActionSO::Act(TurnDecisionContext& turn) {
    const HandNumbers& hand = turn.Numbers();
    for (DominoTileValues* tile : PlayableTiles::DoublesOnEnds(hand, turn.Ends())) {
        const int number = tile->firstValue.Value();
        const int onTable = playedDominoesOnTable->GetAmountOfDominoesInSetWithNumber(number);
        const int inHand = hand.TilesWithNumber(number);
        if (onTable < 3 || inHand > 2 || (onTable == 5 && inHand == 2)) continue;
        return TurnPlayDecision(tile, FirstEndThatFits(tile, turn.Ends()));
    }
    return std::nullopt;
}

void PlayDoubleBeforeGettingItKilledActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayDoubleBeforeGettingItKilledActionSO;
    registry.Asset<Self>("PlayDoubleBeforeGettingItKilledActionSO")
        .Base<StateActionSO>()
        .Field("playedDominoesOnTable", &Self::playedDominoesOnTable);
}
