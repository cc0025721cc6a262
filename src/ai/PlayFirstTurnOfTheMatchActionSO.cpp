/*
 * While its indicator is true, takes the lowest-placed fitting tile from the earliest end that has
 * one.
 */
#include "ai/PlayFirstTurnOfTheMatchActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFirstTurnOfTheMatchActionSO::Act(TurnDecisionContext& turn) {
    // Tested first, so that other turns leave without asking for fits.
    if (!FirsTurnOfMatchIndicator.Value()) return std::nullopt;
    // The first tile listed, end by end, on the first end.
    for (size_t e = 0; e < turn.Ends().size(); ++e)
        if (const HandNumbers::Mask fitting = turn.EndFits(e))
            return TurnPlayDecision(turn.Numbers().FirstOf(fitting).tile, turn.Ends()[0]);
    // Reached when no end has a fitting tile, or when there are no ends.
    return std::nullopt;
}

void PlayFirstTurnOfTheMatchActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFirstTurnOfTheMatchActionSO;
    registry.Asset<Self>("PlayFirstTurnOfTheMatchActionSO")
        .Base<StateActionSO>()
        .Field("FirsTurnOfMatchIndicator", &Self::FirsTurnOfMatchIndicator);
}
