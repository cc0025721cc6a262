#include "ai/PlayFirstTurnOfTheMatchActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstTurnOfTheMatchActionSO::Act(TurnDecisionContext& turn) {
    if (!FirsTurnOfMatchIndicator.Value()) return std::nullopt;
    const PlayableTiles playable = PlayableTiles::OnEnds(turn.Hand(), turn.Ends());
    if (playable.Empty()) return std::nullopt;
    return TurnPlayDecision(playable[0], turn.Ends()[0]);
}

void PlayFirstTurnOfTheMatchActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFirstTurnOfTheMatchActionSO;
    registry.Asset<Self>("PlayFirstTurnOfTheMatchActionSO")
        .Base<StateActionSO>()
        .Field("FirsTurnOfMatchIndicator", &Self::FirsTurnOfMatchIndicator);
}
