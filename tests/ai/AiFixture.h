/*
 * Gives the tests a ready table to arrange: they fill hands, set the open ends and adjust what
 * seat 0's memory holds, then run the code under test against the same objects. The seats, the
 * lead observer and the arrays here all refer to the same hand assets, so one refilled hand is
 * seen through each of them. The JSON below declares the assets, and the constructor finds them by
 * id, so an id changed in one place must change in the other.
 */
#pragma once

// A table for the computer player's tests: four seats with hands, the two
// open ends, the playing order, the lead observer, the analyser, the tiles on
// the table and the full set, and the memory of seat 0 (partner seat 2, next
// opponent seat 1, further opponent seat 3).

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/PlayerEntityMemory.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "flow/LeadObserverSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "model/TurnPlayDecision.h"
#include "model/Variables.h"
#include "platform/engine/World.h"

// A string starting with "@" refers to another asset by its id. Both ends start at -1, the value
// the tests use for a table with nothing played yet; seat 0 has the turn, and isFirstTurn is false
// until a test sets it. The memory names no current state.
inline const char* kAiTableJson = R"({"format": 1, "assets": [
  {"id": "hand0", "type": "DominoesRuntimeSetSO"}, {"id": "hand1", "type": "DominoesRuntimeSetSO"},
  {"id": "hand2", "type": "DominoesRuntimeSetSO"}, {"id": "hand3", "type": "DominoesRuntimeSetSO"},
  {"id": "seat0", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@hand0"},
  {"id": "seat1", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@hand1"},
  {"id": "seat2", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@hand2"},
  {"id": "seat3", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@hand3"},
  {"id": "side0Value", "type": "IntVariableSO", "value": -1},
  {"id": "side1Value", "type": "IntVariableSO", "value": -1},
  {"id": "side0", "type": "TableSideEnumSO", "tableSideValue": "@side0Value"},
  {"id": "side1", "type": "TableSideEnumSO", "tableSideValue": "@side1Value"},
  {"id": "tableSet", "type": "DominoesRuntimeSetSO"},
  {"id": "fullSet", "type": "DominoesRuntimeSetSO"},
  {"id": "turnOrder", "type": "TurnOrderRecordSO",
   "FixedArrayOfTurnOrderedSeatsForConsulting": ["@seat0", "@seat1", "@seat2", "@seat3"], "currentTurnPlayer": "@seat0"},
  {"id": "leadObserver", "type": "LeadObserverSO", "turnOrderRecord": "@turnOrder", "playerSeatItems": [
    {"playerSeat": "@seat0", "playerHand": "@hand0"}, {"playerSeat": "@seat1", "playerHand": "@hand1"},
    {"playerSeat": "@seat2", "playerHand": "@hand2"}, {"playerSeat": "@seat3", "playerHand": "@hand3"}]},
  {"id": "analyser", "type": "SeatedPlayerMemoryAnalizerSO", "leadObserver": "@leadObserver"},
  {"id": "remain", "type": "PlayerStateSO"},
  {"id": "memory", "type": "SeatedPlayerMemorySO",
   "identifyingPlayerSeat": "@seat0", "partnerPlayerSeat": "@seat2",
   "immediateNextOpponentPlayerSeat": "@seat1", "furtherOpponentPlayerSeat": "@seat3",
   "remainInStateState": "@remain", "leadObserver": "@leadObserver"},
  {"id": "isFirstTurn", "type": "BoolVariableSO", "value": false},
  {"id": "playersCount", "type": "IntVariableSO", "value": 4}
]})";

// Seats, hands and sides are indexed by the number in their id, so seat[2] holds hand[2]. Sets
// keep their contents between calls, which lets a test change one thing and ask again.
struct AiTable {
    // Extra documents add assets to the table's own; the seed goes to the world, so a test of
    // random choices can vary or repeat them.
    explicit AiTable(std::vector<std::string> extraDocuments = {}, uint64_t seed = 1);

    // Makes a new tile object on each call, so two tiles with the same numbers are still different
    // pointers.
    DominoTileValues* Tile(int first, int second);
    // Replaces the set's tiles.
    void Fill(DominoesRuntimeSetSO* set, std::initializer_list<std::pair<int, int>> tiles);
    void Hand(int s, std::initializer_list<std::pair<int, int>> tiles) { Fill(hand[s], tiles); }
    // A hand of `count` filler tiles, for lead questions.
    void HandSize(int s, int count);
    // Writes the variables that the two sides refer to, so the sides themselves stay the same
    // objects. The order matters: `first` belongs to the end that Describe prints as 0.
    void Ends(int first, int second) {
        sideValue[0]->value = first;
        sideValue[1]->value = second;
    }
    // The whole double-six set, 168 pips.
    void FillFullSet();

    // Returns the memory's own entry by reference, so changes made through it stay for later
    // questions. `s` must be from 0 to 3.
    PlayerEntityMemory& Entry(int s) { return *memory->GetMemoryForPlayerSeat(seat[s]); }
    // Each mention adds one to the number's count, so {3, 3, 5} ranks 3 above 5.
    void Count(int s, std::initializer_list<int> numbers) {
        for (int n : numbers) Entry(s).prioritiesList.addToNumber(n);
    }

    // Owns the assets and tiles; the raw pointers below are valid only while it lives.
    std::unique_ptr<engine::World> world;
    SeatedPlayerMemorySO* memory = nullptr;
    SeatedPlayerMemoryAnalizerSO* analyser = nullptr;
    LeadObserverSO* lead = nullptr;
    TurnOrderRecordSO* turns = nullptr;
    PlayerSeatEnumSO* seat[4] = {};
    DominoesRuntimeSetSO* hand[4] = {};
    TableSideEnumSO* side[2] = {};
    IntVariableSO* sideValue[2] = {};
    // Both sides in index order, for calls that take the open ends as a list.
    std::vector<TableSideEnumSO*> ends;
    DominoesRuntimeSetSO* table = nullptr;
    DominoesRuntimeSetSO* full = nullptr;
};

// "5-2@0": the decision's tile and the index of its end; "none" for no decision.
std::string Describe(const AiTable& t, const std::optional<TurnPlayDecision>& d);
