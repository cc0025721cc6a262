// The compact round against the game itself: real matches on seeded arena
// tables, several threads, every turn of every round replayed in the model.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ai/expert/CompactRound.h"
#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"

namespace {

using expert::Bonus;
using expert::CompactRound;
using expert::Move;
using expert::RoundEnd;

// See compares these strings directly with the `what` text of the game's events, so the spelling
// has to match. Any kind but the first two reads as capicua.
const char* BonusName(Bonus b) {
    return b == Bonus::OpeningPass ? "opening_pass" : b == Bonus::AllPass ? "all_pass" : "capicua";
}
const char* EndName(RoundEnd e) {
    return e == RoundEnd::Normal    ? "normal"
           : e == RoundEnd::Capicua ? "capicua"
           : e == RoundEnd::Locked  ? "locked"
                                    : "none";
}

// Follows one table's events and replays them in a CompactRound, noting
// every difference.
class ModelFollower : public expert::BonusLog {
public:
    // The observer captures `this`, so a follower must stay where it was built and go before its
    // table does. Hands and sides are the table's live assets, read when an event arrives, not
    // copies.
    explicit ModelFollower(MatchTable& table) : trace_(table.Trace()) {
        for (int i = 0; i < 4; ++i) hands_[i] = table.World().Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
        for (int i = 0; i < 2; ++i) sides_[i] = table.World().Asset<TableSideEnumSO>("side" + std::to_string(i));
        trace_.SetObserver([this](const MatchEvent& e) { See(e); });
    }
    ~ModelFollower() override { trace_.SetObserver(nullptr); }

    // Call before each match. Clearing the last scores keeps the first deal of a new match from
    // being compared with the end of the old one; counts and faults run on across matches.
    void StartMatch(uint64_t seed) {
        seed_ = seed;
        lastWinner_ = -1;
        lastRoundScores_.reset();
    }
    // The last round of a match has no next deal to close it, so its leftover bonuses are checked
    // here.
    void EndMatch() { CheckRoundClosed("match end"); }
    int Rounds() const { return rounds_; }
    int Turns() const { return turns_; }
    const std::vector<std::string>& Faults() const { return faults_; }
    // Rounds by end kind (normal, capicua, locked) and bonuses by kind, all checked.
    std::array<int, 6> Seen() const { return {ends_[1], ends_[2], ends_[3], bonuses_[0], bonuses_[1], bonuses_[2]}; }

    // The model calls this from inside Play or Pass, before the game's own bonus event is handled.
    // Team and points share one number: team 1 with 25 points becomes 1025, unambiguous while
    // points stay below 1000.
    void Granted(Bonus kind, int team, int points) override {
        modelBonuses_.push_back({BonusName(kind), team * 1000 + points});
    }

private:
    void Fault(const MatchEvent& e, const std::string& what) {
        if (faults_.size() < 10)
            faults_.push_back("seed " + std::to_string(seed_) + " round " + std::to_string(e.round) + ": " + what);
    }

    // Works out the moves from the game's hands and end numbers without asking the model. A tile
    // fitting both ends gives two entries: 4-3 with ends 3 and 4 yields one pair for end 0 and one
    // for end 1.
    std::set<std::pair<int, int>> GameLegalMoves(int seat) const {
        std::set<std::pair<int, int>> moves;
        for (const DominoTileValues* t : hands_[seat]->items)
            for (int e = 0; e < 2; ++e)
                if (tile_numbers::HasValue(t, sides_[e]->tableSideValue.Value()))
                    moves.insert({expert::TileIndex(tile_numbers::First(t), tile_numbers::Second(t)), e});
        return moves;
    }

    // Anything still queued is a bonus the model granted and the game never reported. Clearing
    // open_ lets the first deal of the next match call this again after EndMatch without effect.
    void CheckRoundClosed(const char* when) {
        if (!open_) return;
        if (!modelBonuses_.empty())
            faults_.push_back(std::string("the model granted a bonus the game did not, by ") + when);
        open_ = false;
    }

    // Each round starts from the game's hands and scores, then the model is stepped once per Play
    // or Pass. Legal moves are compared before the move and ends after it, so the order of steps
    // within a case matters.
    void See(const MatchEvent& e) {
        using Kind = MatchEvent::Kind;
        switch (e.kind) {
            case Kind::Deal: {
                CheckRoundClosed("the next deal");
                // Empty in a match's first round; later it holds the model's totals, so this
                // checks the points the model added in the round before.
                if (lastRoundScores_ && e.scores != *lastRoundScores_)
                    Fault(e, "scores at the deal differ from the model's after the last round");
                std::array<expert::TileMask, 4> dealt{};
                for (int s = 0; s < 4; ++s)
                    for (const DominoTileValues* t : hands_[s]->items)
                        dealt[s] |= expert::Bit(expert::TileIndex(tile_numbers::First(t), tile_numbers::Second(t)));
                const bool first = e.round == 1;
                const int opener = first ? CompactRound::DoubleSixHolder(dealt) : lastWinner_;
                // Scores come from the event, not from the old model, so a scoring difference is
                // not carried into the new round.
                model_ = CompactRound::Start(dealt, opener, first, {int16_t(e.scores[0]), int16_t(e.scores[1])});
                modelBonuses_.clear();
                open_ = true;
                ++rounds_;
                break;
            }
            case Kind::Turn: {
                ++turns_;
                if (model_.Over()) Fault(e, "a turn after the model's round end");
                if (e.seat != model_.seat)
                    Fault(e, "seat " + std::to_string(e.seat) + " moves, the model has seat " +
                                 std::to_string(model_.seat));
                // Seven tiles on two ends make at most 14 moves.
                Move moves[14];
                const int n = model_.LegalMoves(moves);
                std::set<std::pair<int, int>> mine;
                for (int i = 0; i < n; ++i) mine.insert({moves[i].tile, moves[i].end});
                if (mine != GameLegalMoves(e.seat)) Fault(e, "legal moves differ at turn " + std::to_string(turns_));
                break;
            }
            case Kind::Play:
                model_.Play(Move{int8_t(expert::TileIndex(e.tile.firstValue, e.tile.secondValue)), int8_t(e.end)},
                            rules_, this);
                if (e.ends[0] != model_.ends[0] || e.ends[1] != model_.ends[1]) Fault(e, "ends differ after a play");
                break;
            case Kind::Pass:
                // Has to be asked before Pass, which advances the model.
                if (model_.Playable()) Fault(e, "the game passed where the model can play");
                model_.Pass(rules_, this);
                break;
            case Kind::TurnEnd: break;
            case Kind::Bonus:
                // Bonuses are matched in the order granted. The front entry is removed even when
                // it differs, so the next event meets the next entry. If the message names the
                // same kind twice, the team or the points disagree.
                if (modelBonuses_.empty()) {
                    Fault(e, "the game granted " + e.what + ", the model did not");
                } else {
                    if (modelBonuses_.front() != std::make_pair(e.what, e.team * 1000 + e.points))
                        Fault(e, "the game granted " + e.what + ", the model " + modelBonuses_.front().first);
                    modelBonuses_.pop_front();
                    ++bonuses_[e.what == "opening_pass" ? 0 : e.what == "all_pass" ? 1 : 2];
                }
                break;
            case Kind::RoundEnd: {
                if (!model_.Over()) {
                    Fault(e, "the game ended the round (" + e.what + "), the model goes on");
                    break;
                }
                if (e.what != EndName(model_.end))
                    Fault(e, std::string("round end ") + e.what + ", the model's " + EndName(model_.end));
                if (e.seat != model_.winner) Fault(e, "winner seat differs");
                if (e.team != expert::TeamOf(model_.winner)) Fault(e, "winning team differs");
                if (e.points != model_.points)
                    Fault(e, "round points " + std::to_string(e.points) + ", the model's " +
                                 std::to_string(model_.points));
                // The winner is the game's, so the next round opens at the seat the game uses; the
                // scores are the model's, to be tested against the next deal.
                lastWinner_ = e.seat;
                lastRoundScores_ = std::array<int, 2>{model_.scores[0], model_.scores[1]};
                ++ends_[static_cast<size_t>(model_.end)];
                break;
            }
            case Kind::MatchEnd:
                if (!model_.matchWon) Fault(e, "the match ended, the model's winner has not reached the target");
                // No deal follows the last round, so its scores are compared here.
                if (e.scores[0] != model_.scores[0] || e.scores[1] != model_.scores[1]) Fault(e, "final scores differ");
                break;
        }
    }

    MatchTraceSO& trace_;
    DominoesRuntimeSetSO* hands_[4];
    TableSideEnumSO* sides_[2];
    const expert::RoundRules rules_{};  // the configured rules: 200, 175, 25, 25, 25
    CompactRound model_;
    std::deque<std::pair<std::string, int>> modelBonuses_;
    std::optional<std::array<int, 2>> lastRoundScores_;
    bool open_ = false;
    uint64_t seed_ = 0;
    int lastWinner_ = -1, rounds_ = 0, turns_ = 0;
    std::array<int, 4> ends_{};
    std::array<int, 3> bonuses_{};
    std::vector<std::string> faults_;
};

}  // namespace

TEST(CompactRound, FollowsTenThousandRealRoundsTurnByTurn) {
    std::vector<engine::ConfigError> readErrors;
    const auto documents = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, readErrors);
    ASSERT_TRUE(readErrors.empty()) << readErrors.front().ToString();
    // Different players reach different positions: locks, capicuas, every bonus.
    const std::pair<const char*, const char*> pairings[] = {
        {"random", "random"}, {"heaviest", "random"}, {"hard", "easy"}, {"normal", "hard"}};
    // Four tables at 2600 rounds give at least 10400, above the 10000 required below. A table
    // finishes the match it is in, so it can exceed its share.
    constexpr int kRoundsPerTable = 2600;
    struct Result {
        int rounds = 0, turns = 0;
        std::array<int, 6> seen{};
        std::vector<std::string> faults;
        std::string setupError;
    };
    // Sized before the threads start, so the vector does not reallocate under them; each thread
    // writes to its own slot and needs no lock.
    std::vector<Result> results(std::size(pairings));
    std::vector<std::thread> threads;
    for (size_t p = 0; p < std::size(pairings); ++p) {
        // The index is copied because the loop changes it while the thread runs. The rest is
        // shared by reference and stays alive until the join.
        threads.emplace_back([&, p] {
            std::vector<std::string> errors;
            auto table = MatchTable::Create(documents, {pairings[p].first, pairings[p].second, true}, errors);
            if (!table) {
                results[p].setupError = errors.empty() ? "no table" : errors.front();
                return;
            }
            table->World().GetLog().SetEcho(false);
            // Declared after the table, so it is destroyed first and can still reach the trace to
            // remove its observer.
            ModelFollower follower(*table);
            for (uint64_t seed = 1000 * (p + 1); follower.Rounds() < kRoundsPerTable; ++seed) {
                follower.StartMatch(seed);
                MatchRunOptions run;
                run.seed = seed;
                if (table->PlayMatch(run).end != MatchOutcome::End::Match) {
                    results[p].setupError = "a match did not finish, seed " + std::to_string(seed);
                    return;
                }
                follower.EndMatch();
            }
            results[p].rounds = follower.Rounds();
            results[p].turns = follower.Turns();
            results[p].faults = follower.Faults();
            results[p].seen = follower.Seen();
        });
    }
    for (auto& t : threads) t.join();
    int rounds = 0;
    std::array<int, 6> seen{};
    for (size_t p = 0; p < results.size(); ++p) {
        const std::string who = std::string(pairings[p].first) + " v " + pairings[p].second;
        EXPECT_TRUE(results[p].setupError.empty()) << who << ": " << results[p].setupError;
        for (const std::string& f : results[p].faults) ADD_FAILURE() << who << ", " << f;
        rounds += results[p].rounds;
        for (size_t k = 0; k < seen.size(); ++k) seen[k] += results[p].seen[k];
    }
    EXPECT_GE(rounds, 10000);
    // Keeps the test from passing without meeting the rarer outcomes. The number in the message
    // follows Seen: 0 normal, 1 capicua, 2 locked rounds, then 3 opening_pass, 4 all_pass, 5
    // capicua bonuses.
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_GT(seen[k], 50) << "outcome " << k << " was hardly met";
}
