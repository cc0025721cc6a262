#include "ai/PlayDoubleKeepingUniquesActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayDoubleKeepingUniquesActionSO::Act(TurnDecisionContext& turn) {
    const HandNumbers& hand = turn.Numbers();
    // End by end, the doubles that fit it in hand order, but unique ones;
    // as whether one qualifies depends on the tile alone, the end it is found
    // on first is the first it fits.
    for (size_t e = 0; e < turn.Ends().size(); ++e) {
        for (HandNumbers::Mask doubles = turn.EndFits(e) & hand.Doubles() & ~hand.Uniques(); doubles;
             doubles &= doubles - 1) {
            const HandNumbers::Tile& tile = hand.FirstOf(doubles);
            if (hand.TilesWithNumber(tile.first) <= 2) return TurnPlayDecision(tile.tile, turn.Ends()[e]);
        }
    }
    return std::nullopt;
}

void PlayDoubleKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayDoubleKeepingUniquesActionSO>("PlayDoubleKeepingUniquesActionSO").Base<StateActionSO>();
}
