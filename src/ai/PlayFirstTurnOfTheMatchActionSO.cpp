#include "ai/PlayFirstTurnOfTheMatchActionSO.h"

#include "ai/PlayableTiles.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstTurnOfTheMatchActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                     const std::vector<TableSideEnumSO*>& tableSides,
                                                                     SeatedPlayerMemorySO*) {
    if (!FirsTurnOfMatchIndicator.Value()) return std::nullopt;
    const PlayableTiles playable = PlayableTiles::OnEnds(*playerHand, tableSides);
    if (playable.Empty()) return std::nullopt;
    return TurnPlayDecision(playable[0], tableSides[0]);
}

void PlayFirstTurnOfTheMatchActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFirstTurnOfTheMatchActionSO;
    registry.Asset<Self>("PlayFirstTurnOfTheMatchActionSO")
        .Base<StateActionSO>()
        .Field("FirsTurnOfMatchIndicator", &Self::FirsTurnOfMatchIndicator);
}
