#pragma once

#include <cstdint>
#include <vector>

#include "ai/PlayerEntityMemory.h"
#include "model/SeatMemorySO.h"
#include "model/TurnPlayDecision.h"

namespace engine {
class TypeRegistry;
}
class DominoTileValues;
class DominoesRuntimeSetSO;
class LeadObserverSO;
class PlayerSeatEnumSO;
class PlayerStateSO;
class TableSideEnumSO;

// One computer seat's memory of the round (an entry per seat: favoured
// numbers and possible tiles) and the current state of its decision machine.
// Entries are rebuilt when the asset is enabled; the state is not.
class SeatedPlayerMemorySO : public SeatMemorySO {
public:
    // The four seat fields name the four seats of the table.
    PlayerSeatEnumSO* identifyingPlayerSeat = nullptr;
    PlayerSeatEnumSO* partnerPlayerSeat = nullptr;
    PlayerSeatEnumSO* immediateNextOpponentPlayerSeat = nullptr;
    PlayerSeatEnumSO* furtherOpponentPlayerSeat = nullptr;

    // The configured value is the starting state; it carries over rounds.
    PlayerStateSO* stateMachineCurrentState = nullptr;
    // Owner, partner, next opponent, further opponent, in that order.
    std::vector<PlayerEntityMemory> playersMemory;

    // A play as every memory reads it: its numbers and the ends, read once.
    struct SeatPlay {
        PlayerSeatEnumSO* seat = nullptr;  // the seat that played
        int first = 0, second = 0;         // the tile's numbers, as written on it
        int playedNumber = 0;              // the played end's number before the play
        int otherNumber = 0;               // the other end's number
        int leftNumber = 0;                // what a side play leaves open, -1 for a tile that does not fit
        bool asksOther = false;            // a side play that may show the seat lacks the other end's number
        bool opening = false;              // the round's first tile
        uint64_t tileBits = 0;             // the tile in a tally map (PlayedTilesTallyMap::TileBits)
        uint64_t otherSuitBits = 0;        // the other end's suit (PlayedTilesTallyMap::SuitBits)
    };
    // Reads a play of `targetPlayer` (before the table applies it) for the
    // memories: the decision must name a tile and an end.
    static SeatPlay ReadPlay(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer,
                             const TableSideEnumSO* unplayedTableSide);

    void OnEnable() override;

    // The owner's dealt hand: counts its numbers for the owner and clears its
    // tiles from the other three entries. Adds again when called again.
    void SetPrioritiesForSelfUsingPlayerHand(DominoesRuntimeSetSO* playerHand);
    // A play of `targetPlayer`, before the table applies it.
    void ProcessTurnPlayForMemory(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer,
                                  TableSideEnumSO* unplayedTableSide) {
        ProcessPlayForMemory(ReadPlay(turnPlayDecision, targetPlayer, unplayedTableSide));
    }
    // The same, for a play already read (the seats' observer reads it once
    // for every memory).
    void ProcessPlayForMemory(const SeatPlay& play);
    // `targetPlayer` passed with `tableSides` open: it lacks both numbers.
    void ProcessForcedTurnPassForMemory(PlayerSeatEnumSO* targetPlayer,
                                        const std::vector<TableSideEnumSO*>& tableSides) {
        ProcessPassForMemory(targetPlayer, EndSuitBits(tableSides));
    }
    // The tiles of the open ends' numbers (PlayedTilesTallyMap::SuitBits of
    // each): what a pass shows the seat lacks, read once for every memory.
    static uint64_t EndSuitBits(const std::vector<TableSideEnumSO*>& tableSides);
    // The same pass, its ends already read.
    void ProcessPassForMemory(PlayerSeatEnumSO* targetPlayer, uint64_t endSuitBits) {
        if (PlayerEntityMemory* entry = GetMemoryForPlayerSeat(targetPlayer))
            entry->playedTilesMap.removeTiles(endSuitBits);
    }

    // Null for a seat that is not one of the four.
    PlayerEntityMemory* GetMemoryForPlayerSeat(PlayerSeatEnumSO* playerSeat) {
        const int place = EntryPlaceOf(playerSeat);
        return place < 0 ? nullptr : &playersMemory[static_cast<size_t>(place)];
    }
    PlayerEntityMemory* GetMemoryForPlayerSeatPartner(PlayerSeatEnumSO* playerSeat);
    // The entries of the four seat fields, as GetMemoryForPlayerSeat of
    // them: their own places when the entries follow the seats.
    PlayerEntityMemory* OwnerMemory() { return MemoryOfSeatField(0, identifyingPlayerSeat); }
    PlayerEntityMemory* PartnerMemory() { return MemoryOfSeatField(1, partnerPlayerSeat); }
    PlayerEntityMemory* NextOpponentMemory() { return MemoryOfSeatField(2, immediateNextOpponentPlayerSeat); }
    PlayerEntityMemory* FurtherOpponentMemory() { return MemoryOfSeatField(3, furtherOpponentPlayerSeat); }

    // Keeps the current state when `nextState` is the remain marker.
    void TransitionToState(PlayerStateSO* nextState);

    PlayerStateSO* RemainInStateState() const { return remainInStateState; }

    // The name of a reference field the memory needs but was not given, or null.
    const char* MissingReference() const;

    static void Register(engine::TypeRegistry& registry);

private:
    // The place in playersMemory of the first entry for `playerSeat`, or -1.
    int EntryPlaceOf(const PlayerSeatEnumSO* playerSeat) const {
        if (entriesFollowSeats) {
            // Four different seats, entries in their order: the place follows
            // from four comparisons, without a search.
            const int place = (playerSeat == partnerPlayerSeat ? 1 : 0) +
                              (playerSeat == immediateNextOpponentPlayerSeat ? 2 : 0) +
                              (playerSeat == furtherOpponentPlayerSeat ? 3 : 0);
            return place > 0 || playerSeat == identifyingPlayerSeat ? place : -1;
        }
        for (size_t i = 0; i < playersMemory.size(); ++i)
            if (playersMemory[i].assignedSeatedPlayerIdentifier == playerSeat) return static_cast<int>(i);
        return -1;
    }
    PlayerEntityMemory* MemoryOfSeatField(size_t place, PlayerSeatEnumSO* seat) {
        return entriesFollowSeats ? &playersMemory[place] : GetMemoryForPlayerSeat(seat);
    }
    PlayerSeatEnumSO* GetPartnerPlayerSeatForPlayerSeat(PlayerSeatEnumSO* playerSeat) const;
    // The partner's seat of `playerSeat`, as GetPartnerPlayerSeatForPlayerSeat
    // gives it; sets the places of both entries (EntryPlaceOf).
    PlayerSeatEnumSO* PlacesOfSeatAndPartner(PlayerSeatEnumSO* playerSeat, int& seatAt, int& partnerAt) const;
    void ProcessCenterDominoTurnPlayForMemory(const SeatPlay& play);
    void ProcessSideTurnPlayForMemory(const SeatPlay& play);
    // The tile of `tileBits` leaves every entry's map.
    void RemoveDominoFromMemoryMaps(uint64_t tileBits);

    PlayerStateSO* remainInStateState = nullptr;
    LeadObserverSO* leadObserver = nullptr;
    // Set by OnEnable, the only change to playersMemory: the entries are the
    // four seat fields in order, four different seats (the seat fields are
    // configuration and do not change after it).
    bool entriesFollowSeats = false;
};
