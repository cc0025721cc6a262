/*
 * Builds the review's steps from the events of a replayed match. A Turn event opens a step with
 * copies of the hands, line and scores as they stand before the move; the Play or Pass after it
 * completes that same step, and a RoundEnd adds one of its own. Events must come in playing order,
 * each observed while the trace's hands still match it.
 */
#include "game/MatchReviewSteps.h"

#include "game/MatchTraceSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"

std::array<std::vector<DominoValues>, 4> MatchReviewSteps::Hands() const {
    std::array<std::vector<DominoValues>, 4> hands;
    // A missing hand leaves an empty list in its place, so the index stays the seat number.
    for (size_t seat = 0; seat < hands.size() && seat < trace_.hands.size(); ++seat)
        if (const DominoesRuntimeSetSO* hand = trace_.hands[seat])
            for (const DominoTileValues* tile : hand->items)
                if (tile) hands[seat].push_back(tile_numbers::Values(tile));
    return hands;
}

// The tile goes on the end it was played on, its outer number the one that
// end shows now.
void MatchReviewSteps::Place(const MatchEvent& play) {
    const int a = play.tile.firstValue, b = play.tile.secondValue;
    if (line_.empty()) {
        // 6-4 played first with ends 4 and 6 is kept as 4|6. A double reads the same both ways.
        const bool turned = play.ends[0] == b && play.ends[1] == a && a != b;
        line_.push_back(turned ? LineTile{b, a} : LineTile{a, b});
        return;
    }
    if (play.end == 0) {
        // The ends are those after the play: with 6-4 on end 0 now showing 4, the outer number is
        // 4 and the inner 6.
        const int outer = play.ends[0];
        line_.insert(line_.begin(), LineTile{outer, outer == a ? b : a});
    } else {
        const int outer = play.ends[1];
        line_.push_back(LineTile{outer == a ? b : a, outer});
    }
}

void MatchReviewSteps::Observe(const MatchEvent& e) {
    switch (e.kind) {
        case MatchEvent::Kind::Deal:
            // The steps are kept, since they run on through all rounds of the match.
            line_.clear();
            turn_ = 0;
            return;
        case MatchEvent::Kind::Turn: {
            ReviewStep step;
            step.round = e.round;
            step.turn = ++turn_;
            step.seat = e.seat;
            step.hands = Hands();
            step.line = line_;
            step.scores = e.scores;
            steps_.push_back(std::move(step));
            return;
        }
        case MatchEvent::Kind::Play:
            // Without an open turn no step is marked, so a round's end is never overwritten; the
            // tile still joins the line.
            if (!steps_.empty() && steps_.back().kind != ReviewStep::Kind::RoundEnd) {
                steps_.back().kind = ReviewStep::Kind::Play;
                steps_.back().tile = e.tile;
                steps_.back().end = e.end;
            }
            Place(e);
            return;
        case MatchEvent::Kind::Pass:
            if (!steps_.empty() && steps_.back().kind != ReviewStep::Kind::RoundEnd)
                steps_.back().kind = ReviewStep::Kind::Pass;
            return;
        case MatchEvent::Kind::RoundEnd: {
            ReviewStep step;
            step.kind = ReviewStep::Kind::RoundEnd;
            step.round = e.round;
            // The round's end takes the number of the last turn and does not count as one itself.
            step.turn = turn_;
            step.seat = e.seat;
            step.hands = Hands();
            step.line = line_;
            step.scores = e.scores;
            step.team = e.team;
            step.points = e.points;
            step.what = e.what;
            steps_.push_back(std::move(step));
            return;
        }
        default: return;
    }
}
