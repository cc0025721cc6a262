/*
 * Replays a finished match and measures what the chosen seats' moves cost against the best move
 * the expert player finds. ReviewMatch listens to the trace of the replay: a Turn event has
 * DecisionJudge::Weigh value the candidates before the move is made, and the Play event that
 * follows has Judge compare the tile played with them. The replay is also checked against the kept
 * plays, and a difference ends the review with an error. Count and Finish then build the
 * summaries, which ReviewJson and ReviewText write out.
 */
#include "game/MatchReview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "ai/expert/ExpertSearch.h"
#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchReviewSettingsSO.h"
#include "game/MatchReviewSteps.h"
#include "game/MatchTraceSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/World.h"

namespace {

// The player whose judgement the review gives.
constexpr const char* kJudge = "expert";
// These two assets may be absent: without the settings the built-in sample count and default
// thresholds apply, and without the choices the record's target is not applied.
constexpr const char* kSettings = "matchReview";
constexpr const char* kChoices = "matchChoices";

std::string TileName(const expert::Move& move) {
    const expert::TilePips pips = expert::kTilePips[static_cast<size_t>(move.tile)];
    return std::to_string(pips.hi) + "-" + std::to_string(pips.lo);
}

// The weighed move that gives the same position as a play of `tile` on
// `end`: before the first tile, or when both ends show the same number, the
// two ends are one move.
int CandidateOf(const expert::SearchReport& report, const expert::RoundObservation& seen, const DominoValues& tile,
                int end) {
    // A negative first end stands for an empty table. With 4 showing on both ends, a tile played
    // on end 1 is matched to its candidate on end 0; with 4 and 2 showing, the ends must agree.
    // The result is -1 when the play was not among the weighed moves.
    const int index = expert::TileIndex(tile.firstValue, tile.secondValue);
    const bool endsAlike = seen.ends[0] < 0 || seen.ends[0] == seen.ends[1];
    for (int c = 0; c < report.candidates; ++c) {
        const expert::Move& m = report.moves[static_cast<size_t>(c)];
        if (m.tile == index && (m.end == end || endsAlike)) return c;
    }
    return -1;
}

// Adds one decision to the running totals. The names must be those ReviewThresholds::Mark returns,
// as another mark would raise the total and no class.
void Count(ReviewSummary& summary, const JudgedDecision& d) {
    ++summary.decisions;
    summary.given += d.loss;
    if (d.mark == "good") ++summary.good;
    if (d.mark == "inaccuracy") ++summary.inaccuracies;
    if (d.mark == "mistake") ++summary.mistakes;
    if (d.mark == "blunder") ++summary.blunders;
}

// Works from the totals, so it runs after the last Count. Round 0 takes in the whole match. With 7
// good decisions out of 8 the accuracy is 87.5, and without decisions it is 100.
void Finish(ReviewSummary& summary, const std::vector<JudgedDecision>& all, int round) {
    summary.accuracy = summary.decisions ? 100.0 * summary.good / summary.decisions : 100.0;
    std::vector<int> costly;
    for (const JudgedDecision& d : all)
        if ((round == 0 || d.round == round) && d.mark != "good") costly.push_back(d.index);
    // Costliest first; the earlier decision first on equal loss.
    std::stable_sort(costly.begin(), costly.end(),
                     [&](int a, int b) { return all[static_cast<size_t>(a)].loss > all[static_cast<size_t>(b)].loss; });
    // The entries are JudgedDecision::index values, which ReviewText uses as positions in the list
    // of decisions.
    if (costly.size() > 3) costly.resize(3);
    summary.costliest = costly;
}

double Rounded(double value) { return std::round(value * 100) / 100; }

nlohmann::ordered_json SummaryJson(const ReviewSummary& s) {
    nlohmann::ordered_json j;
    j["decisions"] = s.decisions;
    j["good"] = s.good;
    j["inaccuracies"] = s.inaccuracies;
    j["mistakes"] = s.mistakes;
    j["blunders"] = s.blunders;
    j["accuracy"] = Rounded(s.accuracy);
    j["points_given_away"] = Rounded(s.given);
    j["costliest"] = s.costliest;
    return j;
}

}  // namespace

// Seats 0 and 2 are one team, 1 and 3 the other. An unknown group returns false and leaves `seats`
// unchanged.
bool ReviewSeatsNamed(std::string_view group, std::array<bool, 4>& seats) {
    if (group == "human")
        seats = {true, false, false, false};
    else if (group == "partner")
        seats = {false, false, true, false};
    else if (group == "opponents")
        seats = {false, true, false, true};
    else if (group == "all")
        seats = {true, true, true, true};
    else
        return false;
    return true;
}

// Tested from the largest limit down, and a loss equal to a limit belongs to it, so the limits
// must rise from inaccuracy to blunder. With limits of 2, 5 and 10, a loss of 5 is a mistake and
// 4.9 an inaccuracy.
const char* ReviewThresholds::Mark(double loss) const {
    if (loss >= blunder) return "blunder";
    if (loss >= mistake) return "mistake";
    if (loss >= inaccuracy) return "inaccuracy";
    return "good";
}

DecisionJudge::DecisionJudge(ExpertTurnPlayStrategySO& expertPlayer, int samples, ReviewThresholds thresholds)
    : expert_(expertPlayer), settings_(expertPlayer.Settings()), thresholds_(thresholds) {
    // A count of zero or less becomes 1, so there is at least one deal to judge by.
    settings_.samples = std::max(1, samples);
    // A verdict weighs every candidate on every deal, in points (a match won
    // in the round counts the configured weight on top), so that the points a
    // move gave away are points.
    settings_.keepAfterHalf = 0;
    settings_.matchChances = nullptr;
    settings_.timeBudgetMicroseconds = 60'000'000;  // a verdict never depends on the clock
}

// Must be called before the move is made, since it observes the position as it stands. When the
// observation fails, the reason is dropped and the report in `out` is not renewed, so `out` is of
// use only after true.
bool DecisionJudge::Weigh(int seat, const DominoesRuntimeSetSO& hand, TurnWeighing& out) const {
    std::string why;
    if (!expert_.Observe(seat, hand, out.seen, why)) return false;
    // The chosen move is ignored; Judge needs the report with the mean value of the candidates.
    expert::ChooseMove(out.seen, settings_, &out.report);
    return true;
}

// Fills in the verdict but not index, round, turn or step, which ReviewMatch adds. A play that was
// not weighed returns false before `d` is touched.
bool DecisionJudge::Judge(const TurnWeighing& weighing, const DominoValues& tile, int end, JudgedDecision& d) const {
    const expert::SearchReport& r = weighing.report;
    const int played = CandidateOf(r, weighing.seen, tile, end);
    if (played < 0) return false;
    // The strict comparison keeps the first of equally good candidates. A play that ties with it
    // loses 0 points even though bestTile may name another tile.
    int best = 0;
    for (int c = 1; c < r.candidates; ++c)
        if (r.means[static_cast<size_t>(c)] > r.means[static_cast<size_t>(best)]) best = c;
    d.seat = weighing.seen.seat;
    d.tile = tile.ToString();
    d.end = end;
    d.bestTile = TileName(r.moves[static_cast<size_t>(best)]);
    d.bestEnd = r.moves[static_cast<size_t>(best)].end;
    // With means of 12.5 for the best move and 9.0 for the one played, the loss is 3.5.
    d.loss = std::max(0.0, r.means[static_cast<size_t>(best)] - r.means[static_cast<size_t>(played)]);
    d.mark = thresholds_.Mark(d.loss);
    d.candidates.clear();
    for (int c = 0; c < r.candidates; ++c)
        d.candidates.push_back({TileName(r.moves[static_cast<size_t>(c)]), r.moves[static_cast<size_t>(c)].end,
                                r.means[static_cast<size_t>(c)]});
    return true;
}

// Returns a review with `error` set when the table cannot be built, the judge is missing, or the
// moves do not replay as recorded. Scores, steps and summaries are filled in only after those
// checks.
MatchReview ReviewMatch(const std::vector<engine::ConfigDocument>& documents, const ReviewedMatch& match,
                        const ReviewOptions& options) {
    MatchReview review;
    MatchSetup setup;
    if (!match.teamA.empty()) setup.teamA = match.teamA;
    if (!match.teamB.empty()) setup.teamB = match.teamB;
    std::vector<std::string> errors;
    std::unique_ptr<MatchTable> table = MatchTable::Create(documents, setup, errors);
    if (!table) {
        for (const std::string& e : errors) review.error += (review.error.empty() ? "" : "; ") + e;
        return review;
    }
    engine::World& world = table->World();
    world.GetLog().SetEcho(false);
    // Has to come before the match is played, since the target decides when it ends.
    if (match.target > 0)
        if (auto* choices = world.Asset<MatchChoicesSO>(kChoices)) choices->ApplyRules(match.target, "normal");
    auto* judge = world.Asset<ExpertTurnPlayStrategySO>(kJudge);
    if (!judge) {
        review.error = std::string("the configuration has no ExpertTurnPlayStrategySO \"") + kJudge + "\"";
        return review;
    }
    int samples = 1024;
    ReviewThresholds thresholds;
    if (const auto* configured = world.Asset<MatchReviewSettingsSO>(kSettings)) {
        samples = configured->samples;
        thresholds = {configured->inaccuracy, configured->mistake, configured->blunder};
    }
    // The caller's options come first, then the configured settings, then the defaults above.
    const DecisionJudge judging(*judge, options.samples.value_or(samples), options.thresholds.value_or(thresholds));

    MatchTraceSO& trace = table->Trace();
    // Carries a weighing from the Turn event to the Play event of the same seat. By the time of
    // the play the position has changed, so the candidates can no longer be valued then.
    struct Pending {
        bool open = false;
        int round = 0, turn = 0;
        TurnWeighing weighing;
    } pending;
    // Counts turns within a round, passes and turns of seats not under review included; a deal
    // sets it back to 0.
    int turn = 0;
    size_t replayed = 0;
    std::string diverged;
    MatchReviewSteps steps(trace);
    // The listener holds references to locals of this function, so it must be removed before they
    // go out of scope.
    const int listener = trace.AddListener([&](const MatchEvent& e) {
        // Goes first so that the step list already covers this event when a decision below stores
        // the last step's position.
        steps.Observe(e);
        switch (e.kind) {
            case MatchEvent::Kind::Deal: turn = 0; return;
            case MatchEvent::Kind::Turn: {
                ++turn;
                pending.open = false;
                if (e.seat < 0 || e.seat > 3 || !options.seats[static_cast<size_t>(e.seat)]) return;
                const DominoesRuntimeSetSO* hand = static_cast<size_t>(e.seat) < trace.hands.size()
                                                       ? trace.hands[static_cast<size_t>(e.seat)]
                                                       : nullptr;
                // A turn without a choice says nothing about the player, so it stays closed and is
                // not judged.
                if (!hand || !judging.Weigh(e.seat, *hand, pending.weighing) || !pending.weighing.HasChoice()) return;
                pending.open = true;
                pending.round = e.round;
                pending.turn = turn;
                return;
            }
            case MatchEvent::Kind::Play: {
                // Seat and tile are compared, the end is not. The first difference is kept, as
                // those after it mostly follow from it.
                if (replayed < match.plays.size() && diverged.empty()) {
                    const ReviewedMatch::Play& kept = match.plays[replayed];
                    if (kept.seat != e.seat || !(kept.tile == e.tile))
                        diverged = "play " + std::to_string(replayed + 1) + " was seat " + std::to_string(kept.seat) +
                                   " " + kept.tile.ToString() + ", the replay made seat " + std::to_string(e.seat) +
                                   " " + e.tile.ToString();
                }
                // Counts on past the end of the record too, so that the totals can be compared
                // after the match.
                ++replayed;
                if (!pending.open || e.seat != pending.weighing.seen.seat) return;
                pending.open = false;
                JudgedDecision d;
                if (!judging.Judge(pending.weighing, e.tile, e.end, d)) return;
                // The index equals the position in review.decisions; the costliest lists depend on
                // that.
                d.index = static_cast<int>(review.decisions.size());
                d.round = pending.round;
                d.turn = pending.turn;
                d.step = static_cast<int>(steps.Steps().size()) - 1;
                review.decisions.push_back(std::move(d));
                return;
            }
            case MatchEvent::Kind::Pass: pending.open = false; return;
            default: return;
        }
    });

    MatchRunOptions run;
    // Seed and script are enough for the replay: seat 0 follows the recorded moves and the
    // computer players decide again for themselves.
    run.seed = match.seed;
    run.script = &match.humanMoves;
    const MatchOutcome outcome = table->PlayMatch(run);
    trace.RemoveListener(listener);
    if (outcome.end == MatchOutcome::End::ScriptError) {
        review.error = "the match's moves do not replay: " + outcome.error;
        return review;
    }
    // Catches a replay that matched as far as it went but was shorter or longer, such as 40
    // recorded plays against 38. A record without seats has no plays and skips this.
    if (diverged.empty() && !match.plays.empty() && replayed != match.plays.size())
        diverged =
            "the record has " + std::to_string(match.plays.size()) + " plays, the replay " + std::to_string(replayed);
    if (!diverged.empty()) {
        review.error = "the match does not replay as it was kept (" + diverged + ")";
        return review;
    }
    review.finished = outcome.end == MatchOutcome::End::Match;
    review.scores = outcome.scores;
    review.steps = std::move(steps.Steps());

    // The larger of the two counts is taken, so rounds without a judged decision still get a
    // summary and no decision falls outside the list. Round 1 is stored at position 0.
    int rounds = 0;
    for (const JudgedDecision& d : review.decisions) rounds = std::max(rounds, d.round);
    rounds = std::max(rounds, outcome.tally.rounds);
    review.rounds.resize(static_cast<size_t>(rounds));
    for (const JudgedDecision& d : review.decisions) {
        Count(review.match, d);
        if (d.round >= 1) Count(review.rounds[static_cast<size_t>(d.round - 1)], d);
    }
    Finish(review.match, review.decisions, 0);
    // Passes r + 1 because 0 would select the whole match.
    for (size_t r = 0; r < review.rounds.size(); ++r)
        Finish(review.rounds[r], review.decisions, static_cast<int>(r + 1));
    return review;
}

// Writes the decisions first and then the summary, with keys in the order they are set. The text
// is compact JSON on one line.
std::string ReviewJson(const MatchReview& review) {
    nlohmann::ordered_json out;
    nlohmann::ordered_json decisions = nlohmann::ordered_json::array();
    for (const JudgedDecision& d : review.decisions) {
        nlohmann::ordered_json j;
        j["index"] = d.index;
        j["round"] = d.round;
        j["turn"] = d.turn;
        j["seat"] = d.seat;
        j["tile"] = d.tile;
        j["end"] = d.end;
        j["best_tile"] = d.bestTile;
        j["best_end"] = d.bestEnd;
        // Rounded for display only; the mark comes from the exact loss. With a limit of 5, a loss
        // of 4.996 is shown as 5.0 and still marked below it.
        j["loss"] = Rounded(d.loss);
        j["mark"] = d.mark;
        nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
        for (const CandidateValue& c : d.candidates)
            candidates.push_back({{"tile", c.tile}, {"end", c.end}, {"expected", Rounded(c.expected)}});
        j["candidates"] = std::move(candidates);
        decisions.push_back(std::move(j));
    }
    out["decisions"] = std::move(decisions);
    nlohmann::ordered_json summary = SummaryJson(review.match);
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (size_t r = 0; r < review.rounds.size(); ++r) {
        nlohmann::ordered_json j = SummaryJson(review.rounds[r]);
        // Rounds are numbered from 1 here, to agree with the decisions' own round numbers.
        j["round"] = r + 1;
        rounds.push_back(std::move(j));
    }
    summary["rounds"] = std::move(rounds);
    summary["scores"] = {review.scores[0], review.scores[1]};
    summary["finished"] = review.finished;
    out["summary"] = std::move(summary);
    return out.dump();
}

std::string ReviewText(const MatchReview& review) {
    std::string text;
    char line[256];
    for (const JudgedDecision& d : review.decisions) {
        // Only a loss of exactly 0 is called the best move. A good move that lost 0.04 takes the
        // longer form and reads "0.0 point(s)".
        if (d.mark == "good" && d.loss == 0)
            std::snprintf(line, sizeof line, "#%d round %d, turn %d, seat %d: %s on end %d, the best move\n", d.index,
                          d.round, d.turn, d.seat, d.tile.c_str(), d.end);
        else
            std::snprintf(line, sizeof line,
                          "#%d round %d, turn %d, seat %d: %s on end %d; best %s on end %d; %.1f point(s) given "
                          "away: %s\n",
                          d.index, d.round, d.turn, d.seat, d.tile.c_str(), d.end, d.bestTile.c_str(), d.bestEnd,
                          d.loss, d.mark.c_str());
        text += line;
    }
    // Uses the same buffer as the loop above, so the text has to be appended before the next call
    // overwrites it.
    auto summaryLine = [&](const char* what, const ReviewSummary& s) {
        std::snprintf(line, sizeof line,
                      "%s: %d decision(s), accuracy %.0f%%, %.1f point(s) given away (%d inaccuracy, %d mistake, %d "
                      "blunder)\n",
                      what, s.decisions, s.accuracy, s.given, s.inaccuracies, s.mistakes, s.blunders);
        text += line;
    };
    for (size_t r = 0; r < review.rounds.size(); ++r)
        summaryLine(("Round " + std::to_string(r + 1)).c_str(), review.rounds[r]);
    summaryLine("Match", review.match);
    std::snprintf(line, sizeof line, "Final score: team A %d, team B %d%s\n", review.scores[0], review.scores[1],
                  review.finished ? "" : " (the match was not finished)");
    text += line;
    // Left out when no decision was worse than good, as the list is then empty.
    if (!review.match.costliest.empty()) {
        text += "Costliest:";
        for (int i : review.match.costliest) {
            const JudgedDecision& d = review.decisions[static_cast<size_t>(i)];
            std::snprintf(line, sizeof line, " #%d (round %d, %.1f)", d.index, d.round, d.loss);
            text += line;
        }
        text += "\n";
    }
    return text;
}
