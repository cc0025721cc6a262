#pragma once

#include <vector>

#include "ai/HandNumbers.h"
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
class SeatedPlayerMemoryAnalizerSO;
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

    void OnEnable() override;

    // The owner's dealt hand: counts its numbers for the owner and clears its
    // tiles from the other three entries. Adds again when called again.
    void SetPrioritiesForSelfUsingPlayerHand(DominoesRuntimeSetSO* playerHand);
    // A play of `targetPlayer`, before the table applies it.
    void ProcessTurnPlayForMemory(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer,
                                  TableSideEnumSO* unplayedTableSide);
    // `targetPlayer` passed with `tableSides` open: it lacks both numbers.
    void ProcessForcedTurnPassForMemory(PlayerSeatEnumSO* targetPlayer,
                                        const std::vector<TableSideEnumSO*>& tableSides);

    // Null for a seat that is not one of the four.
    PlayerEntityMemory* GetMemoryForPlayerSeat(PlayerSeatEnumSO* playerSeat) {
        for (PlayerEntityMemory& entry : playersMemory)
            if (entry.assignedSeatedPlayerIdentifier == playerSeat) return &entry;
        return nullptr;
    }
    PlayerEntityMemory* GetMemoryForPlayerSeatPartner(PlayerSeatEnumSO* playerSeat);

    // Keeps the current state when `nextState` is the remain marker.
    void TransitionToState(PlayerStateSO* nextState);

    PlayerStateSO* RemainInStateState() const { return remainInStateState; }

    // While the brain runs a state's actions nothing they read can change
    // (actions change nothing), so what several actions ask (the end an
    // analyser suggests for two given ends, the hand's numbers) is
    // worked out once per turn and kept here until the decision closes.
    // Outside a decision nothing is kept.
    void OpenTurnDecision() { ForgetTurnDecision(true); }
    void CloseTurnDecision() { ForgetTurnDecision(false); }
    // Null unless a decision is open and the same analyser already answered
    // for these two ends.
    TableSideEnumSO* KeptSuggestion(const SeatedPlayerMemoryAnalizerSO* analyser, const TableSideEnumSO* first,
                                    const TableSideEnumSO* second) const {
        return decisionOpen && suggestion.analyser == analyser && suggestion.first == first &&
                       suggestion.second == second
                   ? suggestion.suggested
                   : nullptr;
    }
    void KeepSuggestion(const SeatedPlayerMemoryAnalizerSO* analyser, const TableSideEnumSO* first,
                        const TableSideEnumSO* second, TableSideEnumSO* suggested) {
        if (decisionOpen) suggestion = Suggestion{analyser, first, second, suggested};
    }
    // The hand's tiles and number counts: kept for the open decision, read
    // afresh on every call outside one.
    const HandNumbers& ReadHand(const DominoesRuntimeSetSO& hand) {
        if (!handKept || handNumbers.Hand() != &hand) {
            handNumbers.Read(hand);
            handKept = decisionOpen;
        }
        return handNumbers;
    }
    // The name of a reference field the memory needs but was not given, or null.
    const char* MissingReference() const;

    static void Register(engine::TypeRegistry& registry);

private:
    PlayerSeatEnumSO* GetPartnerPlayerSeatForPlayerSeat(PlayerSeatEnumSO* playerSeat) const;
    bool ProcessCenterDominoTurnPlayForMemory(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer);
    void ProcessSideTurnPlayForMemory(TurnPlayDecision turnPlayDecision, PlayerSeatEnumSO* targetPlayer,
                                      TableSideEnumSO* unplayedTableSide);
    // Both ways round: removal is symmetric.
    void RemoveDominoFromMemoryMaps(int firstValue, int secondValue);

    void ForgetTurnDecision(bool open) {
        decisionOpen = open;
        suggestion = Suggestion{};
        handKept = false;
    }

    struct Suggestion {
        const SeatedPlayerMemoryAnalizerSO* analyser = nullptr;
        const TableSideEnumSO* first = nullptr;
        const TableSideEnumSO* second = nullptr;
        TableSideEnumSO* suggested = nullptr;
    };

    PlayerStateSO* remainInStateState = nullptr;
    LeadObserverSO* leadObserver = nullptr;
    bool decisionOpen = false;
    Suggestion suggestion;
    HandNumbers handNumbers;
    bool handKept = false;
};
