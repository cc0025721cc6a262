// The person's statistics: counted through the real Game scene, kept in the
// data folder, shown by the statistics screen and by `dominoes stats`.
#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchTraceSO.h"
#include "game/PlayerStatisticsSO.h"
#include "model/GameEventSO.h"
#include "model/TableCoverSO.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

// The figures are counted twice, by the statistics and by this test from the match's trace events,
// and the two must agree in memory, in the file and, for the match count, in the command's output.
TEST(Statistics, AMatchThePersonPlayedIsCountedRoundByRoundAndKept) {
    GameTable t("stats-match");
    const std::string path = (t.data / "stats.json").string();
    auto* stats = t.Asset<PlayerStatisticsSO>("playerStatistics");
    // Enabled before the match starts, so that its rounds are counted from the first one.
    stats->Enable(path);
    t.Asset<MatchChoicesSO>("matchChoices")->SetOverrides("", "easy", 100);
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    // Seat 0 is played for the person by a computer player, fast.
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("hard"));
    // A winner of -1 means that the match has not ended; the loop below runs until an event
    // replaces it.
    int roundsWon = 0, capicuas = 0, locked = 0, points = 0;
    int winner = -1;
    std::array<int, 2> scores{0, 0};
    // The observer holds references to the local tallies, which are destroyed before the table is,
    // so it is taken off again as soon as the match is over.
    t.Asset<MatchTraceSO>("matchTrace")->SetObserver([&](const MatchEvent& e) {
        // Team 0 is the person's side. Rounds won by the other team add nothing, not even their
        // points.
        if (e.kind == MatchEvent::Kind::RoundEnd && e.team == 0) {
            ++roundsWon;
            points += e.points;
            capicuas += e.what == "capicua";
            locked += e.what == "locked";
        }
        if (e.kind == MatchEvent::Kind::MatchEnd) {
            winner = e.team;
            scores = e.scores;
        }
    });
    // The limit of 400 passes turns a match that gets stuck into a failure instead of an endless
    // loop. An advert between rounds has to be closed for play to go on.
    for (int i = 0; i < 400 && winner < 0; ++i) {
        t.Run(1);
        t.Tap("RoundEndButtons/NextRoundButton");
        if (t.Shown("HouseAdverts/Interstitial")) t.Tap("HouseAdverts/Interstitial/CloseButton");
    }
    t.Asset<MatchTraceSO>("matchTrace")->SetObserver(nullptr);
    ASSERT_GE(winner, 0) << "the match did not end";

    PlayerStatistics expected;
    expected.matchesPlayed = 1;
    expected.matchesWon = winner == 0;
    expected.matchesLost = winner != 0;
    // One match at this level, then whether it was won and whether it was lost, so exactly one of
    // the last two is 1.
    expected.byLevel["easy"] = {1, winner == 0, winner != 0};
    // After a single match both streaks are 1 if it was won and 0 if it was lost.
    expected.currentStreak = expected.bestStreak = winner == 0;
    expected.roundsWon = roundsWon;
    expected.capicuas = capicuas;
    expected.lockedWon = locked;
    expected.roundPoints = points;
    // The margin of a won match: 105 to 60 would give 45. A lost match leaves it at 0.
    expected.largestWin = winner == 0 ? scores[0] - scores[1] : 0;
    EXPECT_EQ(stats->Statistics(), expected) << player_statistics::Serialize(stats->Statistics());
    PlayerStatistics kept;
    ASSERT_EQ(player_statistics::ReadFile(path, kept), "");
    EXPECT_EQ(kept, expected);

    const ProgramRun json = RunDominoes("stats --json --data-dir " + t.data.string());
    ASSERT_EQ(json.status, 0) << json.output;
    // The names are looked for with their quotes, so that a longer name containing one of them
    // does not count as a match.
    for (const char* key :
         {"matches_played", "matches_won", "matches_lost", "by_level", "current_streak", "best_streak", "rounds_won",
          "capicuas", "locked_won", "average_round_points", "largest_win"})
        EXPECT_NE(json.output.find(std::string("\"") + key + "\""), std::string::npos) << key;
    EXPECT_NE(json.output.find("\"matches_played\": 1"), std::string::npos) << json.output;
}

TEST(Statistics, ComputerOnlyRunsCountNothingAndABadFileIsReported) {
    const auto data = TempPath("stats-computer");
    // A file left by an earlier run would make the check that none is written fail.
    std::filesystem::remove_all(data);
    ASSERT_EQ(RunDominoes("--headless --seed 3 --target 100 --data-dir " + data.string()).status, 0);
    EXPECT_FALSE(std::filesystem::exists(data / "stats.json"));
    // A folder without a statistics file is no error: the command reports zeros and succeeds.
    const ProgramRun empty = RunDominoes("stats --data-dir " + data.string());
    EXPECT_EQ(empty.status, 0);
    EXPECT_NE(empty.output.find("Matches played: 0"), std::string::npos) << empty.output;

    // Valid JSON that is not an object, a negative count and another format number: each must end
    // with status 1 and a message that names the file.
    for (const char* bad : {"[]", R"({"format": 1, "matches_played": -1})", R"({"format": 2})"}) {
        // The stream is a temporary, so the text is written out and the file closed before the
        // program reads it. Each pass replaces the previous content.
        std::ofstream(data / "stats.json") << bad;
        const ProgramRun r = RunDominoes("stats --json --data-dir " + data.string());
        EXPECT_EQ(r.status, 1) << bad;
        EXPECT_NE(r.output.find("stats.json"), std::string::npos) << r.output;
    }
    std::filesystem::remove_all(data);
}

TEST(Statistics, TheScreenShowsThemAndResetAsksFirst) {
    GameTable t("stats-screen");
    auto* stats = t.Asset<PlayerStatisticsSO>("playerStatistics");
    stats->Enable((t.data / "stats.json").string());
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    stats->RecordMatchEnd();  // one match, as it stands: lost
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuStatisticsButton");
    ASSERT_TRUE(t.Shown("StatsScreen"));
    EXPECT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    t.Frames(1);
    EXPECT_NE(t.Text("StatsScreen/Figures").find("Matches played: 1"), std::string::npos)
        << t.Text("StatsScreen/Figures");
    t.Tap("StatsScreen/StatsResetButton");
    ASSERT_TRUE(t.Shown("StatsResetScreen"));
    t.Tap("StatsResetScreen/StatsResetNoButton");
    EXPECT_EQ(stats->Statistics().matchesPlayed, 1);
    // This tap works only because No led back to the statistics screen.
    t.Tap("StatsScreen/StatsResetButton");
    t.Tap("StatsResetScreen/StatsResetYesButton");
    EXPECT_EQ(stats->Statistics(), PlayerStatistics{});
    // Reset must reach the file as well as memory, or the old figures would return at the next
    // start. The file has no space after the colon, unlike the command's output.
    EXPECT_NE(ReadTextFile(t.data / "stats.json").find("\"matches_played\":0"), std::string::npos);
    t.Tap("StatsScreen/StatsBackButton");
    EXPECT_TRUE(t.Shown("MenuScreen"));
}

TEST(Statistics, TheScreenFitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("stats-fit-") + language, language, shape.width, shape.height);
            auto* stats = t.Asset<PlayerStatisticsSO>("playerStatistics");
            stats->Enable("");
            // Recorded directly, without playing, so that the screen is laid out with a match
            // counted.
            stats->RecordMatchEnd();
            t.Tap("GearButton");
            t.Tap("MenuScreen/MenuStatisticsButton");
            t.Frames(1);
            EXPECT_GE(t.CheckTextsFit(340), 12);
            // One shape for each language is enough for the pictures; the fit is checked in all of
            // them.
            if (std::string(shape.name) == "standard") {
                const std::string shot = t.Screenshot(std::string("statistics-") + language);
                // An empty path means that there is no picture to report.
                if (!shot.empty()) std::printf("statistics screen: %s\n", shot.c_str());
                t.Tap("StatsScreen/StatsResetButton");
                t.Screenshot(std::string("statistics-reset-") + language);
            }
        }
    }
}
