// "Play this deal again" on the match-end screen of the shipped Game scene:
// a match is played to its end, the button is tapped, and the next deal must
// be the first deal of the finished match's seed.
#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchJournalSO.h"
#include "model/GameEventSO.h"
#include "model/GameTrace.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

namespace {

float Alpha(GameTable& t, const std::string& path) {
    engine::SceneObject* o = t.Find(path);
    auto* g = o ? o->GetComponent<engine::UIGraphic>() : nullptr;
    return g ? g->GetColor().a : -1;
}

std::string PlayerOf(GameTable& t, int seat) {
    return t.Asset<PlayerTurnPlayProcessorSO>("seat" + std::to_string(seat) + "TurnProcessor")
        ->TurnPlayAlgorithm()
        ->Id();
}

}  // namespace

TEST(ReplayDeal, PlayThisDealAgainDealsTheFinishedMatchsFirstDealWithTheSameChoices) {
    GameTable t("replay-deal");
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);

    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/OpponentsButton");  // hard -> expert
    t.Tap("NewMatchScreen/OpponentsButton");  // expert -> easy
    t.Tap("NewMatchScreen/PaceButton");       // normal -> fast
    t.Tap("NewMatchScreen/PlayButton");
    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    const uint64_t seed = journal->Journal().seed;
    // A quick match: the computer plays the human's seat and one round wins it.
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("easy"));
    t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
    const float turnDelay = t.Asset<FloatVariableSO>("turnDelaySeconds")->value;
    for (int i = 0; i < 60 * 600 && Alpha(t, "MatchEndButtons/ReplayDealButton") < 1; ++i) t.Frames(1);
    ASSERT_EQ(Alpha(t, "MatchEndButtons/ReplayDealButton"), 1.0f) << "the match-end screen did not come";
    EXPECT_EQ(t.Text("MatchEndScreen/MatchSeed"), "Deal: " + std::to_string(seed));
    EXPECT_EQ(t.Text("MatchEndButtons/ReplayDealButton/Label"), "Play this deal again");
    EXPECT_TRUE(journal->Journal().finished);
    const std::vector<std::string> first = DealLines(trace->Lines());
    ASSERT_EQ(first.size(), 1u);

    t.Tap("MatchEndButtons/ReplayDealButton");
    t.Frames(5);
    const std::vector<std::string> deals = DealLines(trace->Lines());
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[1], first[0]);
    EXPECT_EQ(journal->Journal().seed, seed);
    EXPECT_FALSE(journal->Journal().finished);
    EXPECT_EQ(Alpha(t, "MatchEndScreen/Shade"), 0.0f);  // a fresh scene
    // The same choices: players, winning score and pace.
    EXPECT_EQ(PlayerOf(t, 1), "easy");
    EXPECT_EQ(PlayerOf(t, 2), "hard");
    EXPECT_EQ(t.Asset<IntVariableSO>("matchWinningScore")->value, 1);
    EXPECT_FLOAT_EQ(t.Asset<FloatVariableSO>("turnDelaySeconds")->value, turnDelay);

    // The seed shown is the one a headless run deals alike from.
    const std::filesystem::path traceFile = t.data / "seeded.jsonl";
    const ProgramRun run =
        RunDominoes("--headless --until round --seed " + std::to_string(seed) + " --trace " + traceFile.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> seededDeals = DealLines(TextLines(traceFile));
    ASSERT_FALSE(seededDeals.empty());
    EXPECT_EQ(seededDeals[0], first[0]);
}
