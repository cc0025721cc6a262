#include "game/TurnHintSO.h"

#include <nlohmann/json.hpp>

#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "model/DominoTileValues.h"
#include "model/GameTrace.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableCoverSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void TurnHintSO::ShowHint() {
    if (!adviser || !humanPlayer || !humanPlayer->TurnPending()) return;
    if (tableCover && tableCover->IsCovered()) return;
    const std::optional<TurnPlayDecision> move = adviser->SuggestTurnPlay(humanPlayer->StandByPlayerHand(), humanSeat);
    if (!move || !move->DominoTile()) return;
    DominoTileValues* tile = move->DominoTile();
    int end = -1;
    for (size_t i = 0; i < tableSides.size(); ++i)
        if (tableSides[i] == move->TableSide()) end = static_cast<int>(i);
    if (GameTrace* trace = GetWorld().Service<GameTrace>()) {
        nlohmann::ordered_json line;
        line["event"] = "hint";
        line["seat"] = 0;
        line["tile"] = tile->tileValues().ToString();
        line["end"] = end;
        trace->Write(line.dump());
    }
    if (lifted_.Get() == tile) return;
    ClearHint();
    engine::SceneObject& object = tile->Owner();
    restingPosition_ = object.LocalPosition();
    object.SetLocalPosition({restingPosition_.x, restingPosition_.y + liftHeight, restingPosition_.z});
    lifted_ = engine::MakeComponentRef(tile);
    onHintShown.Invoke(*move);
}

void TurnHintSO::ClearHint() {
    const bool shown = lifted_.Get() != nullptr;
    if (DominoTileValues* tile = lifted_.Get()) {
        engine::SceneObject& object = tile->Owner();
        // Only where the hint left it: a tile that was played has moved on.
        const engine::Vec3 p = object.LocalPosition();
        if (p.x == restingPosition_.x && p.y == restingPosition_.y + liftHeight)
            object.SetLocalPosition(restingPosition_);
    }
    lifted_ = {};
    if (shown) onHintCleared.Invoke();
}

void TurnHintSO::Register(engine::TypeRegistry& registry) {
    using Self = TurnHintSO;
    registry.Asset<Self>("TurnHintSO")
        .Field("adviser", &Self::adviser)
        .Field("humanPlayer", &Self::humanPlayer)
        .Field("humanSeat", &Self::humanSeat)
        .Field("tableSides", &Self::tableSides)
        .Field("liftHeight", &Self::liftHeight)
        .Field("tableCover", &Self::tableCover)
        .Operation("ShowHint", &Self::ShowHint)
        .Operation("ClearHint", &Self::ClearHint)
        .Event("onHintShown", &Self::onHintShown)
        .Event("onHintCleared", &Self::onHintCleared);
}
