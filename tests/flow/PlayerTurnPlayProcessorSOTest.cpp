/*
 * Checks that a turn goes to the play strategy when some tile fits and is passed otherwise, and
 * that PlayerTurnHandler waits its delay before handing the turn on. The fixture swaps the
 * processor's strategy for one that only records hands, and logs passes and turn ends. A played
 * turn thus shows up as a recorded hand with an empty log, and a passed one as "passed" and then
 * "end".
 */
#include "flow/PlayerTurnPlayProcessorSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowFixtures.h"
#include "flow/PlayerTurnHandler.h"
#include "flow/TurnPlayStrategySO.h"
#include "platform/engine/SceneObject.h"

namespace {

// Records the turns it is given and leaves them open.
class RecordingStrategy : public TurnPlayStrategySO {
public:
    // The turn-end channel is deliberately not raised, so an "end" in the log can come only from a
    // pass.
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*, GameEventSO*) override {
        hands.push_back(playerHand);
    }
    std::vector<DominoesRuntimeSetSO*> hands;

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return decided; }
    TurnPlayDecisionEvent decided;
};

constexpr const char* kProcessor = R"({"format": 1,
  "assets": [
    {"id": "delay", "type": "FloatVariableSO", "value": 0.5},
    {"id": "plain", "type": "FirstPlayableTurnPlayStrategySO", "tableSides": ["@side0", "@side1"]},
    {"id": "processor", "type": "PlayerTurnPlayProcessorSO", "tableSides": ["@side0", "@side1"],
     "turnPlayAlgorithm": "@plain"}],
  "scenes": [{"name": "T", "objects": [{"name": "Seat1", "components": [
    {"type": "PlayerTurnHandler", "playerDominoHand": "@h1", "onTurnEndEvent": "@end1",
     "playerTurnProcessor": "@processor", "delayTimeInSecondsBeforePlay": "@delay"}]}]}]})";

struct Turn : FlowTable {
    PlayerTurnPlayProcessorSO* processor = Get<PlayerTurnPlayProcessorSO>("processor");
    RecordingStrategy strategy;
    std::vector<std::string> calls;

    Turn() : FlowTable({kProcessor}) {
        // The strategy is a member of the fixture, not a loaded asset, so it needs the world set
        // by hand before it replaces the one named in the document.
        strategy.SetWorld(*world);
        processor->SetTurnPlayAlgorithm(&strategy);
        processor->onTurnPassed.AddListener([this] { calls.push_back("passed"); });
        Listen(Get<GameEventSO>("end1"), [this] { calls.push_back("end"); });
    }
};

}  // namespace

TEST(PlayerTurnPlayProcessorSO, PlaysWhenATileFitsEitherEndAndPassesOtherwise) {
    struct Case {
        const char* hand;
        int first, second;
        bool plays;
    } cases[] = {
        {"5-2 3-3", 6, 1, false},  {"5-2 3-1", 6, 1, true},     // only the second end fits
        {"5-2 3-1", 0, 5, true},   {"6-6 3-1", 6, 6, true},     // a first number; both ends one number
        {"6-6 3-1", -2, -2, true}, {"5-5 3-1", -2, -2, false},  // only the double six opens a match
        {"5-5", -1, -1, true},     {"", -1, -1, false},
    };
    for (const Case& c : cases) {
        Turn t;
        t.Give(1, c.hand);
        t.Ends(c.first, c.second);
        // The question and the action are checked on the same hand, so the two cannot drift apart.
        // An empty hand never plays, even at -1 where any tile fits.
        EXPECT_EQ(t.processor->CheckForPlayableTurn(t.Hand(1)), c.plays) << c.hand;
        t.processor->ProcessTurn(t.Hand(1), nullptr, t.Get<GameEventSO>("end1"));
        if (c.plays) {
            EXPECT_EQ(t.strategy.hands, std::vector<DominoesRuntimeSetSO*>{t.Hand(1)}) << c.hand;
            EXPECT_TRUE(t.calls.empty()) << c.hand;
        } else {
            EXPECT_TRUE(t.strategy.hands.empty()) << c.hand;
            EXPECT_EQ(t.calls, (std::vector<std::string>{"passed", "end"})) << c.hand;
        }
    }
}

TEST(PlayerTurnHandler, EachTurnWaitsTheDelayReadAtItsStartThenProcesses) {
    Turn t;
    t.world->LoadScene("T");
    auto* handler = t.world->FindObject("Seat1")->GetComponent<PlayerTurnHandler>();
    t.Give(1, "5-2");
    t.Ends(6, 1);  // a pass: the turn-end channel shows when each turn was processed
    handler->HandleTurn();
    t.Get<FloatVariableSO>("delay")->value = 2;
    // The second turn begins while the first is still waiting; it must neither replace it nor
    // change its delay.
    handler->HandleTurn();
    t.Get<FloatVariableSO>("delay")->value = 9;  // read by neither waiting turn
    std::vector<double> ends;
    // Forty steps of 0.1 seconds cover 4 seconds, enough for the delays of 0.5 and 2 but not for
    // 9. A turn that read the last value would be missing from the list.
    for (int frame = 0; frame < 40; ++frame) {
        const size_t before = t.calls.size();
        t.world->Step(0.1f);
        // A pass adds two log entries within one step, yet the time is noted once for that step.
        if (t.calls.size() > before) ends.push_back(t.world->GetTime().SinceStart());
    }
    ASSERT_EQ(ends.size(), 2u);
    // The tolerance is a little over one step, because a delay can only be seen to end on a step.
    EXPECT_NEAR(ends[0], 0.5, 0.11);
    EXPECT_NEAR(ends[1], 2.0, 0.11);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"passed", "end", "passed", "end"}));
}
