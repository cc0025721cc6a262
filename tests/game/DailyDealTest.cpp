// The day's deal: its date in UTC and its seed, and the menu entry that
// starts it through the shipped Game scene, counted apart in the statistics.
#include "game/DailyDeal.h"

#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchTraceSO.h"
#include "game/PlayerStatisticsSO.h"
#include "model/GameEventSO.h"
#include "model/Variables.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

using namespace std::chrono;

// The cases take the first and the last second of one UTC day, the first of the next, and a leap
// day, so a shift by a time zone or by rounding would show.
TEST(DailyDeal, TheDayIsTheUtcDateAndItsSeedTheDocumentedHash) {
    struct Case {
        sys_seconds when;
        const char* date;
    };
    for (const Case& c : {Case{sys_days{2026y / 12 / 25}, "20261225"},
                          Case{sys_days{2026y / 12 / 25} + hours{23} + minutes{59} + seconds{59}, "20261225"},
                          Case{sys_days{2026y / 12 / 26}, "20261226"}, Case{sys_days{2024y / 2 / 29}, "20240229"}})
        EXPECT_EQ(daily_deal::DateOf(c.when), c.date);
    // 64-bit FNV-1a of the eight characters, worked out apart.
    EXPECT_EQ(daily_deal::SeedOf("20261225"), 8362247253412038861ull);
    // This date differs from the one above in its last character alone. FNV-1a multiplies after
    // mixing in each byte, so the two seeds end up 3298534884633 apart, three times the 64-bit
    // prime 1099511628211.
    EXPECT_EQ(daily_deal::SeedOf("20261226"), 8362243954877154228ull);
    EXPECT_EQ(daily_deal::SeedOf("20240229"), 3171231250687220214ull);
}

// Goes through three stages on one table: starting the daily match from the menu, starting it
// again over the running one, and playing that one to its end. The statistics are then read in
// memory and through the command-line program.
TEST(DailyDeal, TheMenuStartsTodaysMatchWithTheStoredChoicesAndItCountsApart) {
    GameTable t("daily");
    auto* stats = t.Asset<PlayerStatisticsSO>("playerStatistics");
    // The statistics go to a file in the test's own data directory, which the program started at
    // the end is pointed to.
    stats->Enable((t.data / "stats.json").string());
    auto* choices = t.Asset<MatchChoicesSO>("matchChoices");
    // Works on a copy and changes two fields, so the other stored choices stay as they were.
    MatchChoices stored = choices->Choices();
    stored.opponents = "easy";
    stored.target = 100;
    choices->SetChoices(stored);

    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuDailyButton");
    EXPECT_FALSE(t.Shown("MenuScreen"));
    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    EXPECT_EQ(journal->Journal().seed, daily_deal::TodaysSeed());
    EXPECT_TRUE(journal->Journal().daily);
    EXPECT_EQ(journal->Journal().opponents, "easy");
    // The stored choices must reach the live match: the target is in the score variable and the
    // easy strategy sits at seat 1.
    EXPECT_EQ(t.Asset<IntVariableSO>("matchWinningScore")->value, 100);
    EXPECT_EQ(t.Asset<PlayerTurnPlayProcessorSO>("seat1TurnProcessor")->TurnPlayAlgorithm()->Id(), "easy");

    // Over a match in progress it asks first.
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuDailyButton");
    ASSERT_TRUE(t.Shown("DailyAbandonScreen"));
    // Answering No leads back to the menu, so the daily button can be tapped again without the
    // gear.
    t.Tap("DailyAbandonScreen/DailyNoButton");
    EXPECT_TRUE(t.Shown("MenuScreen"));
    t.Tap("MenuScreen/MenuDailyButton");
    t.Tap("DailyAbandonScreen/DailyYesButton");
    EXPECT_FALSE(t.Shown("DailyAbandonScreen"));
    EXPECT_TRUE(journal->Journal().daily);

    // Played to its end (the computer plays seat 0, one round wins it).
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("easy"));
    // Lowered only now, because starting a match writes the chosen target of 100 into this
    // variable.
    t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
    int winner = -1;
    t.Asset<MatchTraceSO>("matchTrace")->SetObserver([&](const MatchEvent& e) {
        if (e.kind == MatchEvent::Kind::MatchEnd) winner = e.team;
    });
    // Stops in the frame where the observer notes a winner, or after 36,000 frames, so a match
    // that hangs fails instead of running forever.
    for (int i = 0; i < 60 * 600 && winner < 0; ++i) t.Frames(1);
    // The observer refers to the local winner, which is destroyed before the table is, so it is
    // taken off here.
    t.Asset<MatchTraceSO>("matchTrace")->SetObserver(nullptr);
    ASSERT_GE(winner, 0) << "the match did not end";
    const PlayerStatistics& s = stats->Statistics();
    // Two daily matches were started but one was finished; the abandoned one does not count.
    EXPECT_EQ(s.matchesPlayed, 1);
    EXPECT_EQ(s.daily, (PlayerStatistics::Daily{1, winner == 0}));

    const ProgramRun json = RunDominoes("stats --json --data-dir " + t.data.string());
    ASSERT_EQ(json.status, 0) << json.output;
    EXPECT_NE(json.output.find("\"daily\""), std::string::npos) << json.output;
    // The line break and closing brace are part of the search, so the number must be complete and
    // the last entry of its object: a 1 cannot match the start of 10.
    EXPECT_NE(json.output.find("\"matches_won\": " + std::to_string(winner == 0 ? 1 : 0) + "\n  }"), std::string::npos)
        << json.output;
}
