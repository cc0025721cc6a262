/*
 * Turns the stream of match events into one printed line for each finished round. Observe gathers
 * the bonuses, the scores and the round's end, and Flush builds the line from them. Events must
 * come in the order played, since a deal closes one round and opens the next.
 */
#include "RoundReport.h"

namespace {

const char* TeamLetter(int team) { return team == 0 ? "A" : team == 1 ? "B" : "?"; }

std::string BonusName(const std::string& kind) {
    if (kind == "opening_pass") return "opening pass";
    if (kind == "all_pass") return "everyone passed";
    return kind;
}

std::string HowWon(const MatchEvent& end) {
    const std::string seat = "seat " + std::to_string(end.seat);
    if (end.what == "locked") return "the game locked, " + seat + " won it on pips";
    if (end.what == "capicua") return seat + " went out with a capicua";
    return seat + " went out";
}

}  // namespace

void RoundReport::Observe(const MatchEvent& event) {
    switch (event.kind) {
        case MatchEvent::Kind::Deal:
            // The pending line still needs the old round's bonuses, so it is written before they
            // are cleared.
            Flush();
            bonuses_.clear();
            break;
        case MatchEvent::Kind::Bonus:
            bonuses_.push_back({event.what, event.team, event.points});
            // A bonus can follow the round's end, so the line shows the scores of whichever event
            // came last.
            scores_ = event.scores;
            break;
        case MatchEvent::Kind::RoundEnd:
            ended_ = true;
            end_ = event;
            scores_ = event.scores;
            break;
        case MatchEvent::Kind::MatchEnd: Flush(); break;
        default: break;
    }
}

void RoundReport::Flush() {
    // The mark is cleared with the first write, so a Flush after the match's end writes nothing
    // twice.
    if (!ended_) return;
    ended_ = false;
    std::string line = "Round " + std::to_string(end_.round) + ": team " + TeamLetter(end_.team) + " won, " +
                       HowWon(end_) + ": " + std::to_string(end_.points) + " points";
    if (!bonuses_.empty()) {
        line += "; bonuses:";
        for (size_t i = 0; i < bonuses_.size(); ++i)
            line += std::string(i ? "," : "") + " " + BonusName(bonuses_[i].kind) + " +" +
                    std::to_string(bonuses_[i].points) + " (" + TeamLetter(bonuses_[i].team) + ")";
    }
    line += "; score A " + std::to_string(scores_[0]) + ", B " + std::to_string(scores_[1]) + ".";
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);  // in step with the log lines on the other stream
}
