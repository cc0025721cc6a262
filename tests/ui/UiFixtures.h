#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "table/TableFixtures.h"

// The 28 face sprites ("@face63" pictures "face:6-3") and their container
// "@sprites", as the game configures them.
inline std::string SpritesJson() {
    std::string assets, collections;
    for (int a = 0; a <= 6; ++a) {
        std::string faces;
        for (int b = 0; b <= a; ++b) {
            const std::string id = "face" + std::to_string(a) + std::to_string(b);
            assets += R"({"id": ")" + id + R"(", "type": "Sprite", "picture": "face:)" + std::to_string(a) + "-" +
                      std::to_string(b) + R"(", "size": [1, 2]},)";
            faces += std::string(b ? ", " : "") + "\"@" + id + "\"";
        }
        collections += std::string(a ? ", " : "") + R"({"dominoesNumberSprites": [)" + faces + "]}";
    }
    return R"({"format": 1, "assets": [)" + assets +
           R"({"id": "sprites", "type": "DominoesSpritesContainerSO", "dominoesSetSprites": [)" + collections + "]}]}";
}

// Puts tiles made in code into a hand: {{6, 6}, {1, 0}} and so on.
inline void FillHand(engine::World& world, const std::string& handId, const std::vector<std::pair<int, int>>& tiles) {
    auto* hand = world.Asset<DominoesRuntimeSetSO>(handId);
    for (auto [a, b] : tiles) hand->Add(MakeTile(world, a, b));
}

// A data asset that notes the names it is called with, so a test can read
// the order in which configured callback lists ran: {"call": "@log.Note",
// "arg": "won"}.
class TestEventLogSO : public engine::DataAsset {
public:
    std::vector<std::string> notes;
    void Note(std::string name) { notes.push_back(std::move(name)); }
};

// MakeTestWorld with the TestEventLogSO type and one "@log" of it.
inline std::unique_ptr<engine::World> MakeUiTestWorld(std::vector<std::string> documents) {
    auto world = std::make_unique<engine::World>(1);
    world->GetLog().SetEcho(false);
    RegisterGameTypes(world->Registry());
    world->Registry().Asset<TestEventLogSO>("TestEventLogSO").Operation("Note", &TestEventLogSO::Note);
    documents.push_back(R"({"format": 1, "assets": [{"id": "log", "type": "TestEventLogSO"}]})");
    std::vector<engine::ConfigDocument> docs;
    for (size_t i = 0; i < documents.size(); ++i) docs.push_back({"test" + std::to_string(i) + ".json", documents[i]});
    for (auto& e : engine::ConfigLoader::LoadDocuments(*world, docs)) ADD_FAILURE() << e.ToString();
    world->EnableAssets();
    return world;
}

inline const std::vector<std::string>& Notes(engine::World& world) { return world.Asset<TestEventLogSO>("log")->notes; }

// Four seats in turn order s0..s3, teams A (s0, s2) and B (s1, s3), the
// turn record and the round-end record.
inline const char* kSeatsJson = R"({"format": 1, "assets": [
  {"id": "s0", "type": "PlayerSeatEnumSO"}, {"id": "s1", "type": "PlayerSeatEnumSO"},
  {"id": "s2", "type": "PlayerSeatEnumSO"}, {"id": "s3", "type": "PlayerSeatEnumSO"},
  {"id": "teamA", "type": "PlayerTeamEnumSO", "teamMembers": ["@s0", "@s2"]},
  {"id": "teamB", "type": "PlayerTeamEnumSO", "teamMembers": ["@s1", "@s3"]},
  {"id": "turns", "type": "TurnOrderRecordSO", "FixedArrayOfTurnOrderedSeatsForConsulting": ["@s0", "@s1", "@s2", "@s3"]},
  {"id": "roundEnd", "type": "RoundEndInformationContainerSO"}
]})";
