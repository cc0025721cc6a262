#include "ai/PlaySinglePlayableTileActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlaySinglePlayableTileActionSO::Act(TurnDecisionContext& turn) {
    // Exactly one listing, end by end (a tile that fits both ends is listed
    // twice): one end with tiles that fit it, and one tile.
    const HandNumbers& hand = turn.Numbers();
    HandNumbers::Mask fitting = 0;
    int endsWithTiles = 0;
    for (size_t e = 0; e < turn.Ends().size(); ++e) {
        const HandNumbers::Mask fits = turn.EndFits(e);
        fitting |= fits;
        endsWithTiles += fits != 0 ? 1 : 0;
    }
    if (endsWithTiles != 1 || (fitting & (fitting - 1)) != 0) return std::nullopt;
    const HandNumbers::Tile& only = hand.FirstOf(fitting);
    // The tile fits one end only: with two ends at most, that end is where
    // the suggested end or the other one puts it, so the analyser is not asked.
    if (turn.Ends().size() <= 2)
        for (size_t e = 0; e < turn.Ends().size(); ++e)
            if (turn.EndFits(e)) return TurnPlayDecision(only.tile, turn.Ends()[e]);
    TableSideEnumSO* suggested = turn.SuggestedEnd(*playerMemoryAnalizerSO);
    if (tile_numbers::Fits(only.first, only.second, turn.NumberOf(suggested)))
        return TurnPlayDecision(only.tile, suggested);
    for (TableSideEnumSO* end : turn.Ends())
        if (end != suggested) return TurnPlayDecision(only.tile, end);
    return std::nullopt;
}

void PlaySinglePlayableTileActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlaySinglePlayableTileActionSO>("PlaySinglePlayableTileActionSO").Base<AnalyserStateActionSO>();
}
