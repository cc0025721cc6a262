#include "model/TurnOrderRecordSO.h"

#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

PlayerSeatEnumSO* TurnOrderRecordSO::GetNextPlayerOnTurnAfterCurrentTurnPlayer() const {
    const auto& order = FixedArrayOfTurnOrderedSeatsForConsulting;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == currentTurnPlayer) return order[(i + 1) % 4 < order.size() ? (i + 1) % 4 : 0];
    GetWorld().GetLog().Error("No match found for current turn player on the players list array. (TurnOrderRecordSO");
    return nullptr;
}

PlayerSeatEnumSO* TurnOrderRecordSO::GetClosestTurnPlayerSeat(PlayerSeatEnumSO* firstPlayer,
                                                              PlayerSeatEnumSO* secondPlayer) const {
    PlayerSeatEnumSO* const* order = FixedArrayOfTurnOrderedSeatsForConsulting.data();
    const int n = static_cast<int>(FixedArrayOfTurnOrderedSeatsForConsulting.size());
    // Each seat's first place; a second place of a seat named twice counts
    // for the second name.
    int firstAt = -1, secondAt = -1, currentAt = -1;
    for (int i = 0; i < n; ++i) {
        PlayerSeatEnumSO* const seat = order[i];
        if (seat == currentTurnPlayer && currentAt < 0) {
            // The current seat's own first place: no turns to wait, so one of
            // the two that is the current seat is the closest.
            if (seat == firstPlayer) return firstPlayer;
            if (seat == secondPlayer) return secondPlayer;
            currentAt = i;
        }
        if (seat == firstPlayer && firstAt < 0)
            firstAt = i;
        else if (seat == secondPlayer && secondAt < 0)
            secondAt = i;
    }
    if (firstAt < 0) return secondAt < 0 ? firstPlayer : secondPlayer;
    if (secondAt < 0) return firstPlayer;
    // Counted forward from the current seat, or from the first seat when the
    // current one is not in the order; the two places differ.
    const int start = currentAt < 0 ? 0 : currentAt;
    auto stepsFromStart = [start, n](int at) { return at >= start ? at - start : at - start + n; };
    return stepsFromStart(firstAt) < stepsFromStart(secondAt) ? firstPlayer : secondPlayer;
}

void TurnOrderRecordSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TurnOrderRecordSO>("TurnOrderRecordSO")
        .Field("FixedArrayOfTurnOrderedSeatsForConsulting",
               &TurnOrderRecordSO::FixedArrayOfTurnOrderedSeatsForConsulting)
        .Field("currentTurnPlayer", &TurnOrderRecordSO::currentTurnPlayer)
        .Operation("RecordCurrentTurnPlayer", &TurnOrderRecordSO::RecordCurrentTurnPlayer);
}
