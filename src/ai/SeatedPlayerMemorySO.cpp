#include "ai/SeatedPlayerMemorySO.h"

#include "ai/PlayerStateSO.h"
#include "flow/LeadObserverSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

void SeatedPlayerMemorySO::OnEnable() {
    playersMemory.clear();
    playersMemory.reserve(4);
    playersMemory.emplace_back(identifyingPlayerSeat);
    playersMemory.emplace_back(partnerPlayerSeat);
    playersMemory.emplace_back(immediateNextOpponentPlayerSeat);
    playersMemory.emplace_back(furtherOpponentPlayerSeat);
}

void SeatedPlayerMemorySO::SetPrioritiesForSelfUsingPlayerHand(DominoesRuntimeSetSO* playerHand) {
    // Tile by tile, each tile's numbers read once: the entries do not depend
    // on one another, so this gives what entry by entry would.
    for (const DominoTileValues* tile : playerHand->items) {
        const int first = tile_numbers::First(tile), second = tile_numbers::Second(tile);
        for (PlayerEntityMemory& entry : playersMemory) {
            if (entry.assignedSeatedPlayerIdentifier == identifyingPlayerSeat) {
                entry.prioritiesList.addToNumber(first);
                if (first != second) entry.prioritiesList.addToNumber(second);
            } else {
                entry.playedTilesMap.removeTile(first, second);
            }
        }
    }
}

void SeatedPlayerMemorySO::ProcessTurnPlayForMemory(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer,
                                                    TableSideEnumSO* unplayedTableSide) {
    if (!ProcessCenterDominoTurnPlayForMemory(turnPlayDecision, targetPlayer))
        ProcessSideTurnPlayForMemory(turnPlayDecision, targetPlayer, unplayedTableSide);
}

bool SeatedPlayerMemorySO::ProcessCenterDominoTurnPlayForMemory(TurnPlayDecision turnPlayDecision,
                                                                PlayerSeatEnumSO* targetPlayer) {
    // The round's first tile: no centre tile yet. The end's centre reference
    // outlives the round's tiles (the asset keeps it across scene loads), so
    // an end still showing the empty-line wildcard also counts as no centre.
    const TableSideEnumSO* side = turnPlayDecision.TableSide();
    if (side->centerDominoReference && side->tableSideValue.Value() >= 0) return false;
    PlayerEntityMemory* entry = GetMemoryForPlayerSeat(targetPlayer);
    if (!entry) return true;  // not a seat of this table: nothing to count
    const DominoTileValues* tile = turnPlayDecision.DominoTile();
    entry->prioritiesList.addToNumber(tile_numbers::First(tile));
    if (!tile_numbers::IsDouble(tile)) entry->prioritiesList.addToNumber(tile_numbers::Second(tile));
    return true;
}

void SeatedPlayerMemorySO::ProcessSideTurnPlayForMemory(TurnPlayDecision turnPlayDecision,
                                                        PlayerSeatEnumSO* targetPlayer,
                                                        TableSideEnumSO* unplayedTableSide) {
    // The tile's numbers are read once for the questions below.
    const DominoTileValues* tile = turnPlayDecision.DominoTile();
    const int first = tile_numbers::First(tile), second = tile_numbers::Second(tile);
    PlayerEntityMemory* played = GetMemoryForPlayerSeat(targetPlayer);
    PlayerSeatEnumSO* const partnerSeat = GetPartnerPlayerSeatForPlayerSeat(targetPlayer);
    PlayerEntityMemory* partner = GetMemoryForPlayerSeat(partnerSeat);
    const int playedNumber = turnPlayDecision.TableSide()->tableSideValue.Value();
    const int otherNumber = unplayedTableSide->tableSideValue.Value();

    if (played && partner && first != second && playedNumber != otherNumber) {
        // Has the seat shown it holds nothing of the other end's number? It
        // would have kept a good number of its team open, or (not on team
        // lead) followed its partner's numbers.
        // (The questions change nothing: each is asked only when its answer counts.)
        const auto teamFavours = [&](int number) {
            return played->NumberIsWithinPrioritiesForAssignedPlayer(number) ||
                   partner->NumberIsWithinPrioritiesForAssignedPlayer(number);
        };
        const bool keptGoodNumber = teamFavours(playedNumber) && !teamFavours(otherNumber);
        const int partnerTop = partner->prioritiesList.getTopNumber();
        const int partnerSecond = partner->prioritiesList.getSecondNumber();
        const bool followedPartner =
            playedNumber == partnerTop || (playedNumber == partnerSecond && otherNumber != partnerTop);
        if (keptGoodNumber ||
            (followedPartner && leadObserver->GetPlayerOnLeadBetween(targetPlayer, partnerSeat) != targetPlayer))
            played->playedTilesMap.removeCompleteSuit(otherNumber);
    }
    if (played) {
        // As tile_numbers::ResultingSideNumber(tile, playedNumber).
        const int resulting =
            tile_numbers::Fits(first, second, playedNumber) ? (playedNumber == first ? second : first) : -1;
        played->prioritiesList.addToNumber(resulting);
    }
    RemoveDominoFromMemoryMaps(first, second);
}

void SeatedPlayerMemorySO::RemoveDominoFromMemoryMaps(int firstValue, int secondValue) {
    for (PlayerEntityMemory& entry : playersMemory) entry.playedTilesMap.removeTile(firstValue, secondValue);
}

void SeatedPlayerMemorySO::ProcessForcedTurnPassForMemory(PlayerSeatEnumSO* targetPlayer,
                                                          const std::vector<TableSideEnumSO*>& tableSides) {
    PlayerEntityMemory* entry = GetMemoryForPlayerSeat(targetPlayer);
    if (!entry) return;
    for (TableSideEnumSO* side : tableSides) entry->playedTilesMap.removeCompleteSuit(side->tableSideValue.Value());
}

PlayerEntityMemory* SeatedPlayerMemorySO::GetMemoryForPlayerSeatPartner(PlayerSeatEnumSO* playerSeat) {
    return GetMemoryForPlayerSeat(GetPartnerPlayerSeatForPlayerSeat(playerSeat));
}

PlayerSeatEnumSO* SeatedPlayerMemorySO::GetPartnerPlayerSeatForPlayerSeat(PlayerSeatEnumSO* playerSeat) const {
    if (playerSeat == identifyingPlayerSeat) return partnerPlayerSeat;
    if (playerSeat == partnerPlayerSeat) return identifyingPlayerSeat;
    if (playerSeat == immediateNextOpponentPlayerSeat) return furtherOpponentPlayerSeat;
    if (playerSeat == furtherOpponentPlayerSeat) return immediateNextOpponentPlayerSeat;
    return playerSeat;
}

const char* SeatedPlayerMemorySO::MissingReference() const {
    if (!identifyingPlayerSeat) return "identifyingPlayerSeat";
    if (!partnerPlayerSeat) return "partnerPlayerSeat";
    if (!immediateNextOpponentPlayerSeat) return "immediateNextOpponentPlayerSeat";
    if (!furtherOpponentPlayerSeat) return "furtherOpponentPlayerSeat";
    if (!remainInStateState) return "remainInStateState";
    if (!leadObserver) return "leadObserver";
    return nullptr;
}

void SeatedPlayerMemorySO::TransitionToState(PlayerStateSO* nextState) {
    if (nextState != remainInStateState) stateMachineCurrentState = nextState;
}

void SeatedPlayerMemorySO::Register(engine::TypeRegistry& registry) {
    using Self = SeatedPlayerMemorySO;
    registry.Asset<Self>("SeatedPlayerMemorySO")
        .Base<SeatMemorySO>()
        .Field("identifyingPlayerSeat", &Self::identifyingPlayerSeat)
        .Field("partnerPlayerSeat", &Self::partnerPlayerSeat)
        .Field("immediateNextOpponentPlayerSeat", &Self::immediateNextOpponentPlayerSeat)
        .Field("furtherOpponentPlayerSeat", &Self::furtherOpponentPlayerSeat)
        .Field("remainInStateState", &Self::remainInStateState)
        .Field("stateMachineCurrentState", &Self::stateMachineCurrentState)
        .Field("leadObserver", &Self::leadObserver)
        // Rebuilds the entries as enabling does, for a new round.
        .Operation("OnEnable", &Self::OnEnable)
        .Operation("SetPrioritiesForSelfUsingPlayerHand", &Self::SetPrioritiesForSelfUsingPlayerHand)
        .Operation("TransitionToState", &Self::TransitionToState);
}
