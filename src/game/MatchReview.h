#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/expert/ExpertSearch.h"
#include "game/MatchTable.h"

namespace engine {
struct ConfigDocument;
}

// How a decision is marked by the points it gave away against the expert's
// best move (expected points of the team, over the deals the seat could not
// tell apart).
struct ReviewThresholds {
    double inaccuracy = 3;                // from here on: an inaccuracy
    double mistake = 8;                   // a mistake
    double blunder = 20;                  // a blunder
    const char* Mark(double loss) const;  // "good", "inaccuracy", "mistake" or "blunder"
};

// A match to review: what it takes to play it again exactly.
struct ReviewedMatch {
    uint64_t seed = 1;
    std::string teamA, teamB;  // computer players of the two teams (seat 0 is the human)
    int target = 0;            // winning score; 0: as configured
    MoveScript humanMoves;     // seat 0's plays in order
    // Every seat's plays as the record keeps them, if it does: the replay
    // must make the same ones, or the record belongs to another version.
    struct Play {
        int seat = 0;
        DominoValues tile{0, 0};
        int end = 0;
    };
    std::vector<Play> plays;
};

struct CandidateValue {
    std::string tile;
    int end = 0;
    double expected = 0;  // mean points for the seat's team
};

// One decision with a choice, judged with only what its seat knew then.
struct JudgedDecision {
    int index = 0;  // in the match's list of judged decisions
    int round = 0;
    int turn = 0;  // the round's turn, from 1 (passes count)
    int seat = 0;
    std::string tile;
    int end = 0;
    std::string bestTile;
    int bestEnd = 0;
    double loss = 0;  // expected points the move gave away (0 for the best)
    std::string mark;
    std::vector<CandidateValue> candidates;
};

struct ReviewSummary {
    int decisions = 0;
    int good = 0, inaccuracies = 0, mistakes = 0, blunders = 0;
    double accuracy = 100;       // share of decisions marked good, in percent
    double given = 0;            // points given away in all
    std::vector<int> costliest;  // up to three decisions (indices), costliest first
};

struct MatchReview {
    std::vector<JudgedDecision> decisions;
    ReviewSummary match;
    std::vector<ReviewSummary> rounds;  // by round, from round 1
    std::array<int, 2> scores{0, 0};
    bool finished = false;
    std::string error;  // why the review could not be made; empty when it was
};

class ExpertTurnPlayStrategySO;
class DominoesRuntimeSetSO;

// The expert's weighing of one seat's turn, from what that seat may know:
// its own hand and the public round, never the other hands.
struct TurnWeighing {
    expert::RoundObservation seen;
    expert::SearchReport report;
    bool HasChoice() const { return report.searched && report.candidates >= 2; }
};

// Weighs turns and judges the moves made in them.
class DecisionJudge {
public:
    DecisionJudge(ExpertTurnPlayStrategySO& expertPlayer, int samples, ReviewThresholds thresholds);
    // False when the seat's view cannot be described (then nothing is judged).
    bool Weigh(int seat, const DominoesRuntimeSetSO& hand, TurnWeighing& out) const;
    // The verdict on playing `tile` on `end` in a weighed turn; false when the
    // move is not one of the weighed ones.
    bool Judge(const TurnWeighing& weighing, const DominoValues& tile, int end, JudgedDecision& out) const;

private:
    ExpertTurnPlayStrategySO& expert_;
    expert::SearchSettings settings_;
    ReviewThresholds thresholds_;
};

struct ReviewOptions {
    // Seats whose decisions are judged: the human's alone by default.
    std::array<bool, 4> seats{true, false, false, false};
    // Deals per decision and marks; unset: the configuration's
    // MatchReviewSettingsSO "matchReview" (more deals than in play, so that a
    // verdict is steady).
    std::optional<int> samples;
    std::optional<ReviewThresholds> thresholds;
};

// Plays the match again from its seed and the human's moves and judges every
// decision of the chosen seats that had a choice. The same match and options
// give the same review.
MatchReview ReviewMatch(const std::vector<engine::ConfigDocument>& documents, const ReviewedMatch& match,
                        const ReviewOptions& options);

// The review as one JSON object: "decisions" and "summary" (with "rounds").
std::string ReviewJson(const MatchReview& review);
// The review as text, one line per judged decision and a summary.
std::string ReviewText(const MatchReview& review);
