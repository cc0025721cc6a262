#include "ai/TryToLockGameActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> TryToLockGameActionSO::Act(TurnDecisionContext& turn) {
    // The end that can lock comes first: it is rare, and the score totals are
    // only needed when there is one (the questions change nothing, so the
    // answer is the same in either order). Either end needs the tile of the
    // two ends' numbers, the same pair either way round: asked once.
    if (!turn.Numbers().HoldsTile(turn.EndNumber(0), turn.EndNumber(1))) return std::nullopt;
    for (size_t i = 0; i < 2; ++i) {
        const int number = turn.EndNumber(i);
        const int other = turn.EndNumber((i + 1) % 2);
        if (!CanLockGameOnTableSide(other, turn)) continue;
        const int own = turn.Hand().GetCurrentSetTotalScore();
        if (GetCalculatedScoreAverageForPlayerHands() < static_cast<float>(own)) return std::nullopt;
        return TurnPlayDecision(turn.Hand().GetDominoTileFromSetWithValues(number, other), turn.Ends()[i]);
    }
    return std::nullopt;
}

float TryToLockGameActionSO::GetCalculatedScoreAverageForPlayerHands() const {
    const int players = PlayersCount.Value();
    if (players == 0) return 0.0f;
    const int left = completeDominoesSet->GetCurrentSetTotalScore() - playedDominoesOnTable->GetCurrentSetTotalScore();
    return static_cast<float>(left / players);
}

[[gnu::hot]] bool TryToLockGameActionSO::CanLockGameOnTableSide(int otherSideNumber, TurnDecisionContext& turn) const {
    const int n = otherSideNumber;
    const int onTable = turn.TilesWithNumberIn(*playedDominoesOnTable, n);
    return onTable == 6 || (onTable == 5 && turn.Numbers().HoldsDouble(n));
}

void TryToLockGameActionSO::Register(engine::TypeRegistry& registry) {
    using Self = TryToLockGameActionSO;
    registry.Asset<Self>("TryToLockGameActionSO")
        .Base<StateActionSO>()
        .Field("playedDominoesOnTable", &Self::playedDominoesOnTable)
        .Field("completeDominoesSet", &Self::completeDominoesSet)
        .Field("PlayersCount", &Self::PlayersCount, engine::Range{1, 4});
}
