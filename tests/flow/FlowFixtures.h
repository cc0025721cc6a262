#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "model/Variables.h"
#include "support/TestWorld.h"

// The table the flow classes work on: hands h0..h3 of seats s0..s3, turn
// starts start0..start3 and ends end0..end3, teams A (s0, s2) and B (s1, s3)
// with scores scoreA and scoreB, the two open ends side0 and side1 (numbers in
// side0Value and side1Value), the turn order s0..s3 and the round-end record.
inline const char* kFlowTableJson = R"({"format": 1, "assets": [
  {"id": "h0", "type": "DominoesRuntimeSetSO"}, {"id": "h1", "type": "DominoesRuntimeSetSO"},
  {"id": "h2", "type": "DominoesRuntimeSetSO"}, {"id": "h3", "type": "DominoesRuntimeSetSO"},
  {"id": "s0", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@h0"},
  {"id": "s1", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@h1"},
  {"id": "s2", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@h2"},
  {"id": "s3", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@h3"},
  {"id": "start0", "type": "GameEventSO"}, {"id": "start1", "type": "GameEventSO"},
  {"id": "start2", "type": "GameEventSO"}, {"id": "start3", "type": "GameEventSO"},
  {"id": "end0", "type": "GameEventSO"}, {"id": "end1", "type": "GameEventSO"},
  {"id": "end2", "type": "GameEventSO"}, {"id": "end3", "type": "GameEventSO"},
  {"id": "scoreA", "type": "IntVariableSO"}, {"id": "scoreB", "type": "IntVariableSO"},
  {"id": "teamA", "type": "PlayerTeamEnumSO", "teamMembers": ["@s0", "@s2"], "teamScore": "@scoreA"},
  {"id": "teamB", "type": "PlayerTeamEnumSO", "teamMembers": ["@s1", "@s3"], "teamScore": "@scoreB"},
  {"id": "side0Value", "type": "IntVariableSO", "value": -1},
  {"id": "side1Value", "type": "IntVariableSO", "value": -1},
  {"id": "side0Set", "type": "DominoesRuntimeSetSO"}, {"id": "side1Set", "type": "DominoesRuntimeSetSO"},
  {"id": "side0", "type": "TableSideEnumSO", "tableSideValue": "@side0Value", "sidePlayedDominoes": "@side0Set"},
  {"id": "side1", "type": "TableSideEnumSO", "tableSideValue": "@side1Value", "sidePlayedDominoes": "@side1Set"},
  {"id": "turnOrder", "type": "TurnOrderRecordSO", "FixedArrayOfTurnOrderedSeatsForConsulting": ["@s0", "@s1", "@s2", "@s3"]},
  {"id": "roundEnd", "type": "RoundEndInformationContainerSO"}
]})";

// The seat records of the table, for fields that list them.
inline const char* kSeatItemsJson =
    R"([{"playerSeat": "@s0", "playerHand": "@h0", "playerTurnStartEvent": "@start0"},
        {"playerSeat": "@s1", "playerHand": "@h1", "playerTurnStartEvent": "@start1"},
        {"playerSeat": "@s2", "playerHand": "@h2", "playerTurnStartEvent": "@start2"},
        {"playerSeat": "@s3", "playerHand": "@h3", "playerTurnStartEvent": "@start3"}])";

// The table plus the documents of a test, loaded into a running world.
struct FlowTable {
    std::unique_ptr<engine::World> world;

    explicit FlowTable(const std::vector<std::string>& documents, uint64_t seed = 1) {
        std::vector<std::string> all{kFlowTableJson};
        all.insert(all.end(), documents.begin(), documents.end());
        world = MakeTestWorld(all, seed);
    }
    template <class T>
    T* Get(const std::string& id) const {
        return world->Asset<T>(id);
    }
    DominoesRuntimeSetSO* Hand(int seat) const { return Get<DominoesRuntimeSetSO>("h" + std::to_string(seat)); }
    PlayerSeatEnumSO* Seat(int seat) const { return Get<PlayerSeatEnumSO>("s" + std::to_string(seat)); }
    GameEventSO* Start(int seat) const { return Get<GameEventSO>("start" + std::to_string(seat)); }
    TableSideEnumSO* Side(int side) const { return Get<TableSideEnumSO>("side" + std::to_string(side)); }
    int& Score(char team) const { return Get<IntVariableSO>(std::string("score") + team)->value; }

    // Puts tiles written like "6-4 3-3" into a hand, in that order.
    void Give(int seat, const std::string& tiles) const;
    void Ends(int first, int second) const {
        Side(0)->tableSideValue.SetValue(first);
        Side(1)->tableSideValue.SetValue(second);
    }
    void Current(int seat) const { Get<TurnOrderRecordSO>("turnOrder")->RecordCurrentTurnPlayer(Seat(seat)); }

    // Calls `f` whenever the channel is raised (through a listener component).
    void Listen(GameEventSO* channel, std::function<void()> f) const;
};

// Tiles written like "6-4 3-3", for comparing sets.
std::string Tiles(const DominoesRuntimeSetSO* set);
