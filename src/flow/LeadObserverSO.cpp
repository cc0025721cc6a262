#include "flow/LeadObserverSO.h"

#include <array>

#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] PlayerSeatEnumSO* LeadObserverSO::GetPlayerOnLead() const {
    // One pass: a smaller hand starts the comparison over, so the seats with
    // the fewest tiles are compared in list order, each with the best so far.
    const PlayerSeatItem* best = nullptr;
    int fewest = 0;
    for (const PlayerSeatItem& item : playerSeatItems) {
        const int count = item.playerHand->ItemsCount();
        if (!best || count < fewest) {
            best = &item;
            fewest = count;
        } else if (count == fewest &&
                   turnOrderRecord->GetClosestTurnPlayerSeat(best->playerSeat, item.playerSeat) == item.playerSeat) {
            best = &item;
        }
    }
    return best ? best->playerSeat : nullptr;
}

[[gnu::hot]] bool LeadObserverSO::IsOnLead(const PlayerSeatEnumSO* seat) const {
    constexpr size_t MaxSeats = 8;
    const size_t n = playerSeatItems.size();
    if (n == 0 || n > MaxSeats) return GetPlayerOnLead() == seat;
    // The seat on lead has the fewest tiles: the first record with the fewest
    // starts the comparison (every record before it has more), and only
    // records with the fewest are compared with it.
    std::array<int, MaxSeats> counts{};
    int fewest = 0;
    for (size_t i = 0; i < n; ++i) {
        counts[i] = playerSeatItems[i].playerHand->ItemsCount();
        fewest = i == 0 || counts[i] < fewest ? counts[i] : fewest;
    }
    bool among = false;
    for (size_t i = 0; i < n; ++i) among = among || (counts[i] == fewest && playerSeatItems[i].playerSeat == seat);
    if (!among) return false;
    // The seat at turn, which is asked of at every decision, is the closest
    // to itself: it wins every tie the order can break.
    if (seat == turnOrderRecord->currentTurnPlayer && turnOrderRecord->HoldsSeat(seat)) return true;
    const PlayerSeatItem* best = nullptr;
    for (size_t i = 0; i < n; ++i) {
        if (counts[i] != fewest) continue;
        const PlayerSeatItem& item = playerSeatItems[i];
        if (!best || turnOrderRecord->GetClosestTurnPlayerSeat(best->playerSeat, item.playerSeat) == item.playerSeat)
            best = &item;
    }
    return best->playerSeat == seat;
}

PlayerSeatEnumSO* LeadObserverSO::GetPlayerOnLeadBetween(PlayerSeatEnumSO* firstPlayer,
                                                         PlayerSeatEnumSO* secondPlayer) const {
    const PlayerSeatItem* first = FindRecord(firstPlayer);
    const PlayerSeatItem* second = FindRecord(secondPlayer);
    // A seat missing from the table is a configuration error; answering with
    // the turn order keeps the caller going instead of reading a null record.
    if (first && second) {
        const int firstCount = first->playerHand->ItemsCount();
        const int secondCount = second->playerHand->ItemsCount();
        if (firstCount < secondCount) return firstPlayer;
        if (secondCount < firstCount) return secondPlayer;
    }
    // A seat asking about itself at its turn is the closest (as in IsOnLead).
    if (firstPlayer == turnOrderRecord->currentTurnPlayer && turnOrderRecord->HoldsSeat(firstPlayer))
        return firstPlayer;
    return turnOrderRecord->GetClosestTurnPlayerSeat(firstPlayer, secondPlayer);
}

[[gnu::hot]] const PlayerSeatItem* LeadObserverSO::FindRecord(const PlayerSeatEnumSO* seat) const {
    for (const PlayerSeatItem& item : playerSeatItems)
        if (item.playerSeat == seat) return &item;
    return nullptr;
}

void LeadObserverSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<LeadObserverSO>("LeadObserverSO")
        .Field("playerSeatItems", &LeadObserverSO::playerSeatItems)
        .Field("turnOrderRecord", &LeadObserverSO::turnOrderRecord);
}
