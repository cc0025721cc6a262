#include "game/MatchTraceSO.h"

#include <nlohmann/json.hpp>

#include "game/GameTrace.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void MatchTraceSO::RecordDeal() {
    ++round_;
    GameTrace* trace = GetWorld().Service<GameTrace>();
    if (!trace) return;
    nlohmann::ordered_json line;
    line["event"] = "deal";
    line["round"] = round_;
    nlohmann::ordered_json handsJson = nlohmann::ordered_json::array();
    for (DominoesRuntimeSetSO* hand : hands) {
        nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
        for (DominoTileValues* t : hand->items) tiles.push_back(t->tileValues().ToString());
        handsJson.push_back(std::move(tiles));
    }
    line["hands"] = std::move(handsJson);
    trace->Write(line.dump());
}

int MatchTraceSO::SeatIndex(const PlayerSeatEnumSO* seat) const {
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i] == seat) return static_cast<int>(i);
    return -1;
}

void MatchTraceSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<MatchTraceSO>("MatchTraceSO")
        .Field("seats", &MatchTraceSO::seats)
        .Field("hands", &MatchTraceSO::hands)
        .Operation("RecordDeal", &MatchTraceSO::RecordDeal)
        .Operation("ResetRounds", &MatchTraceSO::ResetRounds);
}
