/*
 * Plays five rounds for each of several intervals, reloading the scene before every round, and
 * records one letter per round to show that the count outlives the counter component.
 */
#include "ads/RoundIntervalCounter.h"

#include <gtest/gtest.h>

#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

TEST(RoundIntervalCounter, CompletesEveryIntervalAcrossSceneLoadsAndNeverWithoutOne) {
    // With interval 2, rounds 2 and 4 complete, giving nynyn; with 3, only round 3 of the five
    // does. Zero and -1 complete nothing.
    for (const auto& [interval, expected] : std::vector<std::pair<int, std::string>>{
             {1, "yyyyy"}, {2, "nynyn"}, {3, "nnynn"}, {0, "nnnnn"}, {-1, "nnnnn"}}) {
        auto world = MakeTestWorld({R"({"format": 1, "assets": [
          {"id": "counted", "type": "IntVariableSO", "value": 0},
          {"id": "interval", "type": "IntVariableSO", "value": )" +
                                    std::to_string(interval) + R"(}],
         "scenes": [{"name": "S", "objects": [{"name": "C", "components": [
           {"type": "RoundIntervalCounter", "roundsCounted": "@counted", "roundsPerInterval": "@interval"}]}]}]})"});
        std::string seen;
        for (int round = 0; round < 5; ++round) {
            world->UnloadScene();
            world->LoadScene("S");  // a fresh counter every round; the count is shared
            auto* counter = world->FindObject("C")->GetComponent<RoundIntervalCounter>();
            // Both listeners append to one string, so a round that raised both events, or neither,
            // would also change its length.
            counter->onIntervalCompleted.AddListener([&seen] { seen += 'y'; });
            counter->onIntervalNotCompleted.AddListener([&seen] { seen += 'n'; });
            counter->CountRound();
        }
        EXPECT_EQ(seen, expected) << interval;
    }
}
