#include "ai/PlayDoubleBeforeGettingItKilledActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayDoubleBeforeGettingItKilledActionSO::Act(TurnDecisionContext& turn) {
    const HandNumbers& hand = turn.Numbers();
    // End by end, the doubles that fit it in hand order. Whether a double
    // qualifies depends on its number alone, so the end it is found on first
    // is the first end it fits.
    for (size_t e = 0; e < turn.Ends().size(); ++e) {
        for (HandNumbers::Mask doubles = turn.EndFits(e) & hand.Doubles(); doubles; doubles &= doubles - 1) {
            const HandNumbers::Tile& tile = hand.FirstOf(doubles);
            // The hand's count first: the table's is counted on its first ask.
            const int inHand = hand.TilesWithNumber(tile.first);
            if (inHand > 2) continue;
            const int onTable = turn.TilesWithNumberIn(*playedDominoesOnTable, tile.first);
            if (onTable < 3 || (onTable == 5 && inHand == 2)) continue;
            return TurnPlayDecision(tile.tile, turn.Ends()[e]);
        }
    }
    return std::nullopt;
}

void PlayDoubleBeforeGettingItKilledActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayDoubleBeforeGettingItKilledActionSO;
    registry.Asset<Self>("PlayDoubleBeforeGettingItKilledActionSO")
        .Base<StateActionSO>()
        .Field("playedDominoesOnTable", &Self::playedDominoesOnTable);
}
