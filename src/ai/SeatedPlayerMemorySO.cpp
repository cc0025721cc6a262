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
    const PlayerSeatEnumSO* const seats[] = {identifyingPlayerSeat, partnerPlayerSeat, immediateNextOpponentPlayerSeat,
                                             furtherOpponentPlayerSeat};
    entriesFollowSeats = true;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (seats[i] == seats[j]) entriesFollowSeats = false;
}

void SeatedPlayerMemorySO::SetPrioritiesForSelfUsingPlayerHand(DominoesRuntimeSetSO* playerHand) {
    // Tile by tile, each tile's numbers read once: the owner's entries count
    // them as they come; the tiles the other entries lose are gathered and
    // cleared at once (clearing tiles in any order gives the same map).
    uint64_t dealt = 0;
    for (const DominoTileValues* tile : playerHand->items) {
        const int first = tile_numbers::First(tile), second = tile_numbers::Second(tile);
        dealt |= PlayedTilesTallyMap::TileBits(first, second);
        if (entriesFollowSeats) {
            // The owner's is the first entry, and the only one of its seat.
            PlayerPriorityList& own = playersMemory[0].prioritiesList;
            own.addToNumber(first);
            if (first != second) own.addToNumber(second);
            continue;
        }
        for (PlayerEntityMemory& entry : playersMemory) {
            if (entry.assignedSeatedPlayerIdentifier != identifyingPlayerSeat) continue;
            entry.prioritiesList.addToNumber(first);
            if (first != second) entry.prioritiesList.addToNumber(second);
        }
    }
    for (PlayerEntityMemory& entry : playersMemory)
        if (entry.assignedSeatedPlayerIdentifier != identifyingPlayerSeat) entry.playedTilesMap.removeTiles(dealt);
}

SeatedPlayerMemorySO::SeatPlay SeatedPlayerMemorySO::ReadPlay(TurnPlayDecision turnPlayDecision,
                                                              PlayerSeatEnumSO* targetPlayer,
                                                              const TableSideEnumSO* unplayedTableSide) {
    const TableSideEnumSO* side = turnPlayDecision.TableSide();
    const DominoTileValues* tile = turnPlayDecision.DominoTile();
    SeatPlay play;
    play.seat = targetPlayer;
    play.first = tile_numbers::First(tile);
    play.second = tile_numbers::Second(tile);
    play.playedNumber = side->tableSideValue.Value();
    play.otherNumber = unplayedTableSide->tableSideValue.Value();
    // The round's first tile: no centre tile yet. The end's centre reference
    // outlives the round's tiles (the asset keeps it across scene loads), so
    // an end still showing the empty-line wildcard also counts as no centre.
    play.opening = !side->centerDominoReference || play.playedNumber < 0;
    // As tile_numbers::ResultingSideNumber(tile, playedNumber), by selection.
    const bool fits = tile_numbers::Fits(play.first, play.second, play.playedNumber);
    const int left = play.playedNumber == play.first ? play.second : play.first;
    play.leftNumber = fits ? left : -1;
    // Not asked for a double, nor when both ends show the same number.
    play.asksOther = play.first != play.second && play.playedNumber != play.otherNumber;
    play.tileBits = PlayedTilesTallyMap::TileBits(play.first, play.second);
    play.otherSuitBits = PlayedTilesTallyMap::SuitBits(play.otherNumber);
    return play;
}

void SeatedPlayerMemorySO::ProcessPlayForMemory(const SeatPlay& play) {
    if (play.opening)
        ProcessCenterDominoTurnPlayForMemory(play);
    else
        ProcessSideTurnPlayForMemory(play);
}

void SeatedPlayerMemorySO::ProcessCenterDominoTurnPlayForMemory(const SeatPlay& play) {
    PlayerEntityMemory* entry = GetMemoryForPlayerSeat(play.seat);
    if (!entry) return;  // not a seat of this table: nothing to count
    entry->prioritiesList.addToNumber(play.first);
    if (play.first != play.second) entry->prioritiesList.addToNumber(play.second);
}

// Inlined: a side play asks it in every memory.
[[gnu::always_inline]] inline PlayerSeatEnumSO* SeatedPlayerMemorySO::PlacesOfSeatAndPartner(
    PlayerSeatEnumSO* playerSeat, int& seatAt, int& partnerAt) const {
    if (entriesFollowSeats) {
        // Entries in seat order: the partner of the entry at p stands at p ^ 1.
        seatAt = EntryPlaceOf(playerSeat);
        if (seatAt < 0) {
            partnerAt = -1;
            return playerSeat;
        }
        partnerAt = seatAt ^ 1;
        return playersMemory[static_cast<size_t>(partnerAt)].assignedSeatedPlayerIdentifier;
    }
    seatAt = EntryPlaceOf(playerSeat);
    PlayerSeatEnumSO* const partnerSeat = GetPartnerPlayerSeatForPlayerSeat(playerSeat);
    partnerAt = EntryPlaceOf(partnerSeat);
    return partnerSeat;
}

void SeatedPlayerMemorySO::ProcessSideTurnPlayForMemory(const SeatPlay& play) {
    const int playedNumber = play.playedNumber, otherNumber = play.otherNumber;
    PlayerSeatEnumSO* const targetPlayer = play.seat;
    int playedAt, partnerAt;
    PlayerSeatEnumSO* const partnerSeat = PlacesOfSeatAndPartner(targetPlayer, playedAt, partnerAt);

    PlayerEntityMemory* const played = playedAt < 0 ? nullptr : &playersMemory[static_cast<size_t>(playedAt)];
    // Has the seat shown it holds nothing of the other end's number? It would
    // have kept a good number of its team open, or (not on team lead)
    // followed its partner's numbers. When the play does not ask, the
    // favoured numbers, which may need working out, are not read at all.
    if (played && partnerAt >= 0 && play.asksOther) {
        const PlayerEntityMemory& partner = playersMemory[static_cast<size_t>(partnerAt)];
        // The answers are worked out with & and | rather than && and ||: the
        // numbers are data no branch predictor learns, and every read here
        // changes nothing. Only the lead, which walks the hands, is asked
        // just when its answer counts.
        const int playedTop = played->prioritiesList.getTopNumber();
        const int playedSecond = played->prioritiesList.getSecondNumber();
        const int partnerTop = partner.prioritiesList.getTopNumber();
        const int partnerSecond = partner.prioritiesList.getSecondNumber();
        const auto teamFavours = [&](int number) {
            return (number == playedTop) | (number == playedSecond) | (number == partnerTop) |
                   (number == partnerSecond);
        };
        const bool keptGoodNumber = teamFavours(playedNumber) & !teamFavours(otherNumber);
        const bool followedPartner =
            (playedNumber == partnerTop) | ((playedNumber == partnerSecond) & (otherNumber != partnerTop));
        bool lacksOther = keptGoodNumber;
        if (!keptGoodNumber & followedPartner)
            lacksOther = leadObserver->GetPlayerOnLeadBetween(targetPlayer, partnerSeat) != targetPlayer;
        played->playedTilesMap.removeTiles(play.otherSuitBits & (uint64_t{0} - static_cast<uint64_t>(lacksOther)));
    }
    if (played) played->prioritiesList.addToNumber(play.leftNumber);
    RemoveDominoFromMemoryMaps(play.tileBits);
}

void SeatedPlayerMemorySO::RemoveDominoFromMemoryMaps(uint64_t tileBits) {
    for (PlayerEntityMemory& entry : playersMemory) entry.playedTilesMap.removeTiles(tileBits);
}

uint64_t SeatedPlayerMemorySO::EndSuitBits(const std::vector<TableSideEnumSO*>& tableSides) {
    // Removing suits one by one or together gives the same map.
    uint64_t bits = 0;
    for (const TableSideEnumSO* side : tableSides) bits |= PlayedTilesTallyMap::SuitBits(side->tableSideValue.Value());
    return bits;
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
