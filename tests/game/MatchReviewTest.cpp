// The match review: it replays a kept match exactly, judges the chosen
// seats' decisions with only what each seat knew, and is the same every time.
#include "game/MatchReview.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchArchive.h"
#include "game/MatchReviewSettingsSO.h"
#include "game/MatchTraceSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "support/HiddenHands.h"
#include "support/ShippedDocuments.h"

namespace {

// A match as the game would keep it, its human moves chosen by `choose`
// from the legal ones. The match is played again from its seed with the
// moves so far until the human is to move without one; then one is chosen
// and added (a human seat draws nothing from the world's generator).
using Chooser = std::function<size_t(MatchTable&, const std::vector<ScriptedMove>& legal)>;
// Builds the human side one move at a time. Each pass of the loop plays the whole match from the
// seed with the script so far; when the run stops for want of a move, the hand and the ends on the
// table show the position to choose for. A match that needs n human moves therefore takes n + 1
// runs, and 500 bounds the loop. If the table cannot be created, the match comes back with no
// plays.
ReviewedMatch ScriptedMatch(uint64_t seed, const Chooser& choose) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(ShippedLogicOnlyDocuments(), {"hard", "hard", true}, errors);
    EXPECT_TRUE(table) << (errors.empty() ? "" : errors[0]);
    ReviewedMatch match;
    match.seed = seed;
    match.teamA = match.teamB = "hard";
    if (!table) return match;
    engine::World& world = table->World();
    world.GetLog().SetEcho(false);
    auto* side0 = world.Asset<TableSideEnumSO>("side0");
    auto* side1 = world.Asset<TableSideEnumSO>("side1");
    std::vector<ReviewedMatch::Play> plays;
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind == MatchEvent::Kind::Play) plays.push_back({e.seat, e.tile, e.end});
    });
    for (int attempt = 0; attempt < 500; ++attempt) {
        // Each attempt starts again from the first deal, so the plays seen in the attempt before
        // must go; otherwise the kept list would hold the opening moves once per attempt.
        plays.clear();
        MatchRunOptions run;
        run.seed = seed;
        // The script is passed by pointer, so a move pushed onto `match.humanMoves` below is
        // already part of the next run.
        run.script = &match.humanMoves;
        const MatchOutcome outcome = table->PlayMatch(run);
        if (outcome.end == MatchOutcome::End::Match) break;
        EXPECT_EQ(outcome.end, MatchOutcome::End::ScriptError);
        std::vector<ScriptedMove> legal;
        // A tile is listed once per end it fits, so one that fits both ends gives two entries that
        // differ only in `end`. With ends 6 and 4, the tile 6|4 is listed twice and 6|2 once.
        for (DominoTileValues* t : table->Trace().hands[0]->items)
            for (int end = 0; end < 2; ++end)
                if (tile_numbers::HasValue(t, (end ? side1 : side0)->tableSideValue.Value()))
                    legal.push_back({tile_numbers::Values(t), end, 0});
        // The choosers index into `legal`, so they must not be called with an empty list.
        if (legal.empty()) break;
        match.humanMoves.moves.push_back(legal[choose(*table, legal)]);
    }
    // The observer writes to the local `plays`, which is destroyed before `table` when the
    // function returns, so it is removed first.
    table->Trace().SetObserver(nullptr);
    match.plays = plays;
    return match;
}

// Plays seat 0 at random. The move generator is seeded with the match's own seed, so two calls
// with one seed give the same match within one build. The standard leaves the distribution's
// algorithm open, so another standard library may choose other moves for the same seed.
ReviewedMatch PlayedMatch(uint64_t seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    return ScriptedMatch(seed, [&](MatchTable&, const std::vector<ScriptedMove>& legal) {
        return std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random);
    });
}

}  // namespace

// Works out each loss again from the candidates' values and compares it with the review's figure,
// then checks that the summary agrees with the list of decisions and that a second review of the
// same match gives the same JSON text.
TEST(MatchReview, JudgesEveryHumanDecisionWithAChoiceTheSameEveryTime) {
    const ReviewedMatch match = PlayedMatch(11);
    const MatchReview first = ReviewMatch(ShippedLogicOnlyDocuments(), match, {});
    ASSERT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.finished);
    ASSERT_GT(first.decisions.size(), 8u);
    int blunders = 0;
    for (const JudgedDecision& d : first.decisions) {
        EXPECT_EQ(d.seat, 0);
        // This must stop the test on failure, because the next line reads the first candidate.
        ASSERT_GE(d.candidates.size(), 2u) << "only decisions with a choice are judged";
        double best = d.candidates[0].expected;
        for (const CandidateValue& c : d.candidates) best = std::max(best, c.expected);
        // The candidate played: the tile's only one, or the one on its end.
        std::vector<const CandidateValue*> sameTile;
        // The same tile can be a candidate on both ends with different values. The first match is
        // taken as a fallback, so a tile listed once counts even when its end differs from the
        // recorded one; where both ends are listed, the entry on the played end wins.
        for (const CandidateValue& c : d.candidates)
            if (c.tile == d.tile) sameTile.push_back(&c);
        ASSERT_FALSE(sameTile.empty()) << d.tile;
        double played = sameTile[0]->expected;
        for (const CandidateValue* c : sameTile)
            if (c->end == d.end) played = c->expected;
        // If the best candidate is worth 5.0 and the one played 3.5, the loss must be 1.5. The
        // best move itself has a loss of 0.
        EXPECT_NEAR(d.loss, best - played, 1e-9) << d.tile;
        EXPECT_EQ(d.mark, ReviewThresholds{}.Mark(d.loss));
        blunders += d.mark == "blunder";
    }
    EXPECT_EQ(first.match.decisions, static_cast<int>(first.decisions.size()));
    EXPECT_EQ(first.match.blunders, blunders);
    ASSERT_FALSE(first.match.costliest.empty()) << "a random player gives points away";
    EXPECT_LE(first.match.costliest.size(), 3u);
    // `costliest` holds indices into `decisions`, ordered from the greatest loss down; equal
    // losses may stand next to each other.
    for (size_t i = 1; i < first.match.costliest.size(); ++i)
        EXPECT_GE(first.decisions[static_cast<size_t>(first.match.costliest[i - 1])].loss,
                  first.decisions[static_cast<size_t>(first.match.costliest[i])].loss);

    // Comparing the JSON text covers all that the review writes out, not just the numbers checked
    // above.
    EXPECT_EQ(ReviewJson(ReviewMatch(ShippedLogicOnlyDocuments(), match, {})), ReviewJson(first));
    const nlohmann::json json = nlohmann::json::parse(ReviewJson(first));
    for (const char* key : {"seat", "tile", "end", "best_tile", "best_end", "loss", "mark"})
        EXPECT_TRUE(json["decisions"][0].contains(key)) << key;
    EXPECT_EQ(json["summary"]["rounds"].size(), first.rounds.size());
}

// The table the review shows, step by step: every tile in exactly one place,
// the line a chain whose tips are where the next tile goes, and each move
// found on the table at the next step.
TEST(MatchReview, StepsShowTheTableAsItStoodBeforeEachMove) {
    const MatchReview review = ReviewMatch(ShippedLogicOnlyDocuments(), PlayedMatch(12), {});
    ASSERT_TRUE(review.error.empty()) << review.error;
    ASSERT_FALSE(review.steps.empty());
    int roundEnds = 0;
    for (size_t i = 0; i < review.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const ReviewStep& step = review.steps[i];
        std::set<std::string> tiles;
        // The two totals catch different errors. A tile shown both in a hand and on the line gives
        // a count of 29 with 28 distinct tiles; a tile replaced by a copy of another gives a count
        // of 28 with only 27 distinct.
        size_t count = step.line.size();
        for (const LineTile& t : step.line) tiles.insert(DominoValues(t.left, t.right).ToString());
        for (const auto& hand : step.hands) {
            count += hand.size();
            for (const DominoValues& t : hand) tiles.insert(t.ToString());
        }
        EXPECT_EQ(count, 28u);
        EXPECT_EQ(tiles.size(), 28u);
        for (size_t k = 1; k < step.line.size(); ++k) EXPECT_EQ(step.line[k - 1].right, step.line[k].left);
        // A round end has no move to look for in the next step, which, if there is one, belongs to
        // a new deal, so the comparisons below do not apply to it.
        if (step.kind == ReviewStep::Kind::RoundEnd) {
            ++roundEnds;
            continue;
        }
        // Any step that is not a round end needs a successor, so this also requires the last step
        // of the review to be a round end.
        ASSERT_LT(i + 1, review.steps.size());
        const ReviewStep& next = review.steps[i + 1];
        if (step.kind == ReviewStep::Kind::Pass) {
            EXPECT_EQ(next.line, step.line);
            continue;
        }
        const auto& hand = step.hands[static_cast<size_t>(step.seat)];
        EXPECT_NE(std::find(hand.begin(), hand.end(), step.tile), hand.end()) << "played from the hand";
        ASSERT_EQ(next.line.size(), step.line.size() + 1);
        // The condition groups as "line empty or end 1". End 1 grows the line at its back and end
        // 0 at its front; on an empty line the single tile is both front and back, so either would
        // do.
        const LineTile placed = step.line.empty() || step.end == 1 ? next.line.back() : next.line.front();
        EXPECT_EQ(DominoValues(placed.left, placed.right), step.tile);
        if (!step.line.empty()) {
            // The open number is read from the line before the move, since the next step's tip
            // already shows the new tile. With a line ending in 4 on the right, the tile 4|2
            // played on end 1 must lie with its left half showing 4.
            const int open = step.end == 0 ? step.line.front().left : step.line.back().right;
            EXPECT_EQ(step.end == 0 ? placed.right : placed.left, open) << "matches the end it went on";
        }
    }
    EXPECT_EQ(roundEnds, static_cast<int>(review.rounds.size()));
    // A decision points to its step by index. The step and the decision must name the same seat,
    // tile, round and turn, or the review would show a verdict beside the wrong position.
    for (const JudgedDecision& d : review.decisions) {
        ASSERT_GE(d.step, 0);
        const ReviewStep& at = review.steps[static_cast<size_t>(d.step)];
        EXPECT_EQ(at.seat, d.seat);
        EXPECT_EQ(at.tile.ToString(), d.tile);
        EXPECT_EQ(at.round, d.round);
        EXPECT_EQ(at.turn, d.turn);
    }
}

TEST(MatchReview, AHumanWhoPlaysTheBestMoveEveryTimeGivesNothingAway) {
    // The judge weighs a turn from what the seat knew, so a human who played
    // its choice at every turn is judged flawless.
    ReviewOptions options;
    // The samples and thresholds are set explicitly because the chooser's judge and the review
    // must weigh with the same ones; with different samples their best moves could differ and the
    // loss would not be 0.
    options.samples = 256;
    options.thresholds = ReviewThresholds{};
    // The chooser runs while the table stands where the last run stopped, at seat 0's open turn,
    // so the judge can read that position straight from the table's world and trace.
    const ReviewedMatch match = ScriptedMatch(12, [&](MatchTable& table, const std::vector<ScriptedMove>& legal) {
        const DecisionJudge judge(*table.World().Asset<ExpertTurnPlayStrategySO>("expert"), *options.samples,
                                  *options.thresholds);
        TurnWeighing weighing;
        // A turn that cannot be weighed or has no real choice takes the first legal move. The
        // review judges only decisions with a choice, so a forced move costs nothing.
        if (!judge.Weigh(0, *table.Trace().hands[0], weighing) || !weighing.HasChoice()) return size_t{0};
        for (size_t i = 0; i < legal.size(); ++i) {
            JudgedDecision d;
            // Comparing with exactly 0 works because a loss is the best value less the move's own
            // value, and for the best move those are the same number.
            if (judge.Judge(weighing, legal[i].tile, legal[i].end, d) && d.loss == 0) return i;
        }
        ADD_FAILURE() << "no legal move is the judge's best";
        return size_t{0};
    });
    const MatchReview best = ReviewMatch(ShippedLogicOnlyDocuments(), match, options);
    ASSERT_TRUE(best.error.empty()) << best.error;
    // Without a fair number of judged decisions, a flawless result would say little.
    ASSERT_GT(best.match.decisions, 5);
    EXPECT_EQ(best.match.given, 0);
    EXPECT_EQ(best.match.accuracy, 100);
    // The counterpart: random moves on the same seed under the same options must fall below 100,
    // so the perfect score above is not one that any match would get.
    EXPECT_LT(ReviewMatch(ShippedLogicOnlyDocuments(), PlayedMatch(12), options).match.accuracy, 100);
}

// Seat 0 is the only one judged by default; here all four seats are switched on, and each must
// have at least one judged decision.
TEST(MatchReview, OtherSeatsAreJudgedOnRequest) {
    ReviewOptions all;
    all.seats = {true, true, true, true};
    const MatchReview review = ReviewMatch(ShippedLogicOnlyDocuments(), PlayedMatch(13), all);
    ASSERT_TRUE(review.error.empty()) << review.error;
    std::array<int, 4> bySeat{};
    for (const JudgedDecision& d : review.decisions) ++bySeat[static_cast<size_t>(d.seat)];
    for (int seat = 0; seat < 4; ++seat) EXPECT_GT(bySeat[static_cast<size_t>(seat)], 0) << seat;
}

// Tries two kinds of mismatch: moves kept under another seed, so that the deal differs, and a
// single kept play changed while the seed stays right.
TEST(MatchReview, ARecordThatDoesNotReplayIsRefused) {
    ReviewedMatch match = PlayedMatch(14);
    ASSERT_GT(match.plays.size(), 10u);
    ReviewedMatch otherSeed = match;
    otherSeed.seed = 15;
    EXPECT_NE(ReviewMatch(ShippedLogicOnlyDocuments(), otherSeed, {}).error, "");
    // Picks a tile sure to differ from the kept one: 0|0 becomes 1|1, and any other tile becomes
    // 0|0.
    match.plays[3].tile = match.plays[3].tile == DominoValues(0, 0) ? DominoValues(1, 1) : DominoValues(0, 0);
    EXPECT_NE(ReviewMatch(ShippedLogicOnlyDocuments(), match, {}).error.find("does not replay as it was kept"),
              std::string::npos);
}

// At every judged turn, the tiles the seat cannot see are dealt again among
// the other hands in a way that agrees with the table; the weighing of the
// seat's candidates must not change by a hair.
TEST(MatchReview, VerdictsNeverReadAHiddenHand) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(ShippedLogicOnlyDocuments(), {"random", "hard", true}, errors);
    ASSERT_TRUE(table);
    engine::World& world = table->World();
    world.GetLog().SetEcho(false);
    auto* judgePlayer = world.Asset<ExpertTurnPlayStrategySO>("expert");
    ASSERT_TRUE(judgePlayer);
    const DecisionJudge judge(*judgePlayer, 64, {});
    MatchTraceSO& trace = table->Trace();
    expert::SearchRandom redeal(7);
    int compared = 0, changed = 0;
    // The check runs at the start of seat 0's turns, before its move. A failed ASSERT in here
    // returns only from the callback, so the match still plays on and the failure is reported.
    trace.SetObserver([&](const MatchEvent& e) {
        if (e.kind != MatchEvent::Kind::Turn || e.seat != 0) return;
        TurnWeighing before, after;
        if (!judge.Weigh(0, *trace.hands[0], before) || !before.HasChoice()) return;
        expert::PublicRound known;
        // Rebuilds the public side of the round from what the first weighing saw; the redeal needs
        // it to give the other seats only hands that agree with the table.
        ASSERT_TRUE(expert::ReplayPublicRound(before.seen, known));
        {
            const HiddenHandsRedeal redealing({trace.hands[0], trace.hands[1], trace.hands[2], trace.hands[3]}, 0,
                                              known, redeal);
            ASSERT_TRUE(redealing.Ok());
            // Adds up what the redeals altered, so that the end of the test can tell whether the
            // hidden hands really differed between the two weighings.
            changed += redealing.Changed();
            ASSERT_TRUE(judge.Weigh(0, *trace.hands[0], after));
        }
        ++compared;
        // The candidate counts must agree before the loop compares moves and means index by index.
        ASSERT_EQ(after.report.candidates, before.report.candidates);
        for (int c = 0; c < before.report.candidates; ++c) {
            EXPECT_EQ(after.report.moves[static_cast<size_t>(c)], before.report.moves[static_cast<size_t>(c)]);
            EXPECT_EQ(after.report.means[static_cast<size_t>(c)], before.report.means[static_cast<size_t>(c)]);
        }
    });
    for (uint64_t seed = 20; seed < 24; ++seed) {
        MatchRunOptions run;
        run.seed = seed;
        ASSERT_EQ(table->PlayMatch(run).end, MatchOutcome::End::Match);
    }
    trace.SetObserver(nullptr);
    EXPECT_GT(compared, 30);
    // More changes than compared turns are required. If the redeals left the hands nearly as they
    // were, equal weighings would prove nothing.
    EXPECT_GT(changed, compared);
}

TEST(MatchArchive, KeepsTheLastHundredFinishedMatchesAndReadsTheNewest) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder, and the removal below clears what an earlier run with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dominoes-archive-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    MatchJournal journal;
    journal.human = true;
    journal.finished = true;
    journal.partner = journal.opponents = "hard";
    journal.moves = {
        {0, false, DominoValues(6, 6), 0}, {1, true, DominoValues(0, 0), 0}, {2, false, DominoValues(6, 4), 1}};
    // Writes 105 records where 100 are kept, so the five oldest drop out and 000006 to 000105
    // remain.
    for (uint64_t seed = 1; seed <= match_archive::kKept + 5; ++seed) {
        journal.seed = seed;
        ASSERT_EQ(match_archive::Keep(folder, journal), "");
    }
    const auto records = match_archive::List(folder);
    ASSERT_EQ(records.size(), match_archive::kKept);
    EXPECT_EQ(records.front().filename(), "000006.json");
    EXPECT_EQ(records.back().filename(), "000105.json");

    // A damaged newest record is skipped for the one before it.
    std::ofstream(records.back()) << "{not json";
    ReviewedMatch match;
    std::string error;
    // The newest record, of seed 105, no longer parses, so the one before it, of seed 104, must be
    // returned.
    ASSERT_TRUE(match_archive::ReadLast(folder, match, error)) << error;
    EXPECT_EQ(match.seed, 104u);
    // The journal holds a play by seat 0, a pass by seat 1 and a play by seat 2. Only seat 0's
    // move goes into the human script, and the pass is left out of `plays`, so seat 2's play is
    // the second entry there.
    ASSERT_EQ(match.humanMoves.moves.size(), 1u);
    EXPECT_EQ(match.humanMoves.moves[0].tile, DominoValues(6, 6));
    ASSERT_EQ(match.plays.size(), 2u);
    EXPECT_EQ(match.plays[1].seat, 2);

    // A match seat 0 did not play in person is not reviewed.
    journal.human = false;
    const std::filesystem::path computer = folder / "computer.json";
    ASSERT_EQ(match_journal::WriteFile(computer.string(), journal), "");
    // This record is well formed and read by its own path, so the refusal comes from its content
    // and must name the reason.
    EXPECT_FALSE(match_archive::Read(computer, match, error));
    EXPECT_NE(error.find("computer player"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

// Each case breaks one rule and must give exactly one problem at the expected path. The marks must
// rise from inaccuracy to mistake to blunder: 9 above a mistake of 8 and a blunder of 7 below it
// both count as a broken order, reported at the inaccuracy. The settings as constructed must pass.
TEST(MatchReviewSettingsSO, SettingsOutOfRangeAreConfigurationErrors) {
    struct Case {
        int samples;
        float inaccuracy, mistake, blunder;
        const char* path;
    } cases[] = {{0, 3, 8, 20, "/samples"},
                 {100'001, 3, 8, 20, "/samples"},
                 {64, 0, 8, 20, "/inaccuracy"},
                 {64, 9, 8, 20, "/inaccuracy"},
                 {64, 3, 8, 7, "/inaccuracy"}};
    for (const Case& c : cases) {
        MatchReviewSettingsSO settings;
        settings.samples = c.samples;
        settings.inaccuracy = c.inaccuracy;
        settings.mistake = c.mistake;
        settings.blunder = c.blunder;
        const auto problems = settings.ConfigProblems();
        ASSERT_EQ(problems.size(), 1u) << c.path;
        EXPECT_EQ(problems[0].path, c.path);
    }
    EXPECT_TRUE(MatchReviewSettingsSO{}.ConfigProblems().empty());
}
