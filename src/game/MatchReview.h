#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    int step = -1;  // in the match's list of steps (MatchReview::steps)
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

// A tile of the line of play as it lies, read from end 0's tip to end 1's.
struct LineTile {
    int left = 0, right = 0;
    bool operator==(const LineTile&) const = default;
};

// One step of a match as the review table shows it, face up: a seat's turn
// (the position before its move, and the move) or the end of a round (the
// tiles left and the points).
struct ReviewStep {
    enum class Kind { Play, Pass, RoundEnd };
    Kind kind = Kind::Play;
    int round = 0;
    int turn = 0;                                    // the round's turn, from 1; the round's last turn at its end
    int seat = -1;                                   // who moves; at a round's end its winner (-1: none)
    DominoValues tile{0, 0};                         // Play
    int end = 0;                                     // Play: the end it goes on
    std::array<std::vector<DominoValues>, 4> hands;  // every hand, before the move
    std::vector<LineTile> line;                      // the line of play, before the move
    std::array<int, 2> scores{0, 0};                 // before the move; at a round's end, after its points
    int team = -1;                                   // RoundEnd: the team that scored
    int points = 0;                                  // RoundEnd: the pips it scored (bonuses come on top)
    std::string what;                                // RoundEnd: "normal", "capicua" or "locked"
};

struct MatchReview {
    std::vector<JudgedDecision> decisions;
    // The whole match, turn by turn, for the review table (not in the JSON:
    // it shows every hand, which a verdict never reads).
    std::vector<ReviewStep> steps;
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

// The seats of a named group whose decisions a review judges: "human"
// (seat 0), "partner" (seat 2), "opponents" (seats 1 and 3) or "all"; false
// for another name.
bool ReviewSeatsNamed(std::string_view group, std::array<bool, 4>& seats);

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
