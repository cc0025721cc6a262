// Whole matches through the real configuration, checked after every turn.
#include "game/MatchTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "settings/SoundPlayManager.h"
#include "support/ShippedDocuments.h"

namespace {

// Turns each creation error into a test failure and returns null if there is no table, so callers
// must check the pointer before using it.
std::unique_ptr<MatchTable> MakeTable(const std::vector<engine::ConfigDocument>& documents, MatchSetup setup = {}) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(documents, setup, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    if (table) table->World().GetLog().SetEcho(false);
    return table;
}

bool Carries(DominoValues tile, int number) { return tile.firstValue == number || tile.secondValue == number; }
// Gives the half left open after joining on `number`: for 6|4 joined on 6 it is 4, for the double
// 6|6 it is 6 again. A tile without the number returns its first value, so `Carries` has to be
// asked first.
int Other(DominoValues tile, int number) { return tile.firstValue == number ? tile.secondValue : tile.firstValue; }

// Follows a match event by event and notes every broken rule: where the tiles
// are, the line and its ends, whose turn it is, one move per turn, and where
// every point of the scores came from.
class Auditor {
public:
    // Registers itself as the trace's observer by its own address, so an auditor must stay where
    // it was built, and the table must outlive it.
    explicit Auditor(MatchTable& table) : world_(table.World()), trace_(table.Trace()) {
        for (int i = 0; i < 4; ++i) hands_[i] = world_.Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
        fullSet_ = world_.Asset<DominoesRuntimeSetSO>("fullSet");
        tableSet_ = world_.Asset<DominoesRuntimeSetSO>("tableSet");
        for (int i = 0; i < 2; ++i) sides_[i] = world_.Asset<TableSideEnumSO>("side" + std::to_string(i));
        trace_.SetObserver([this](const MatchEvent& e) { See(e); });
    }
    ~Auditor() { trace_.SetObserver(nullptr); }

    // Must be called before each match. It clears what carries over from round to round, the
    // scores and the last winner; the line and the turn state are set afresh by each deal. Faults
    // and turns keep adding up over all matches.
    void StartMatch(uint64_t seed) {
        seed_ = seed;
        expected_ = {0, 0};
        lastWinner_ = -1;
    }
    const std::vector<std::string>& Faults() const { return faults_; }
    int Turns() const { return turns_; }

private:
    void Fault(const MatchEvent& e, const std::string& what) {
        // One wrong score would be reported again at each later event, so the list stops at 20.
        if (faults_.size() < 20)
            faults_.push_back("seed " + std::to_string(seed_) + " round " + std::to_string(e.round) + ": " + what);
    }

    // Updates the auditor's own account from the event first and compares the scores last. A bonus
    // or round end therefore adds its points to `expected_` before the check, and the event must
    // already carry the new scores.
    void See(const MatchEvent& e) {
        using Kind = MatchEvent::Kind;
        switch (e.kind) {
            case Kind::Deal: CheckDeal(e); break;
            case Kind::Turn:
                if (inTurn_) Fault(e, "a turn started while another was open");
                // A negative `nextSeat_` means that no particular seat is due, so the order is not
                // checked.
                if (nextSeat_ >= 0 && e.seat != nextSeat_)
                    Fault(e,
                          "seat " + std::to_string(e.seat) + " moved, seat " + std::to_string(nextSeat_) + " was due");
                inTurn_ = true;
                moves_ = 0;
                seat_ = e.seat;
                ++turns_;
                break;
            case Kind::Play:
                ++moves_;
                CheckPlay(e);
                break;
            case Kind::Pass:
                ++moves_;
                // A pass is right only if no tile in the hand carries either end. With ends 6 and
                // 4, a seat still holding 4|1 is at fault.
                for (const DominoTileValues* t : hands_[seat_]->items)
                    if (t->hasValue(e.ends[0]) || t->hasValue(e.ends[1]))
                        Fault(e, "seat " + std::to_string(seat_) + " passed holding " + t->tileValues().ToString());
                break;
            case Kind::TurnEnd:
                // Plays and passes both count as moves, so a turn with neither is caught here as
                // well as one with two.
                if (!inTurn_ || moves_ != 1) Fault(e, "a turn ended with " + std::to_string(moves_) + " moves");
                inTurn_ = false;
                nextSeat_ = (seat_ + 1) % 4;
                // The tiles and the line are checked only once the turn is over; during a play a
                // tile may be on its way between hand and table.
                CheckTiles(e);
                CheckLine(e);
                break;
            case Kind::Bonus:
                if (e.points != 25 || e.team < 0) Fault(e, "bonus " + e.what + " of " + std::to_string(e.points));
                // A negative team was reported just above and must not be used as an index.
                if (e.team >= 0) expected_[static_cast<size_t>(e.team)] += e.points;
                break;
            case Kind::RoundEnd: CheckRoundEnd(e); break;
            case Kind::MatchEnd:
                if (e.team < 0 || e.scores[static_cast<size_t>(e.team)] < 200) Fault(e, "match ended below 200");
                break;
        }
        if (e.scores != expected_)
            Fault(e, "scores " + std::to_string(e.scores[0]) + "/" + std::to_string(e.scores[1]) + " but " +
                         std::to_string(expected_[0]) + "/" + std::to_string(expected_[1]) + " were earned");
    }

    void CheckDeal(const MatchEvent& e) {
        // The tiles are collected by address, so a tile dealt to two hands leaves 27 in the set
        // even when each hand holds 7.
        std::set<const DominoTileValues*> dealt;
        for (auto* hand : hands_) {
            if (hand->ItemsCount() != 7) Fault(e, "a hand of " + std::to_string(hand->ItemsCount()) + " tiles");
            dealt.insert(hand->items.begin(), hand->items.end());
        }
        if (dealt.size() != 28 || tableSet_->ItemsCount() != 0) Fault(e, "the deal is not 28 distinct tiles");
        line_ = {-1, -1};
        lineEmpty_ = true;
        inTurn_ = false;
        // The opener: the double six's holder in a match's first round, else the last winner.
        nextSeat_ = lastWinner_;
        // In the first round there is no last winner, and the search below finds the opener
        // instead. Later rounds skip it and keep the last winner, whoever holds the double six.
        if (e.round == 1)
            for (int s = 0; s < 4; ++s)
                if (hands_[s]->SetContainsDominoWithValues(6, 6)) nextSeat_ = s;
    }

    // Keeps its own record of the two ends and compares it with the event's. The first tile sets
    // both, whatever end it names: 6|4 gives 6 and 4. After that 4|2 on end 1 turns them into 6
    // and 2. A tile that does not fit leaves the record as it was.
    void CheckPlay(const MatchEvent& e) {
        if (e.seat != seat_) Fault(e, "a play by a seat whose turn it is not");
        if (lineEmpty_) {
            if (e.round == 1 && e.tile != DominoValues(6, 6)) Fault(e, "the match opened with " + e.tile.ToString());
            line_ = {e.tile.firstValue, e.tile.secondValue};
            lineEmpty_ = false;
        } else if (e.end < 0 || e.end > 1 || !Carries(e.tile, line_[static_cast<size_t>(e.end)])) {
            Fault(e, e.tile.ToString() + " played on end " + std::to_string(e.end) + " does not fit");
        } else {
            line_[static_cast<size_t>(e.end)] = Other(e.tile, line_[static_cast<size_t>(e.end)]);
        }
        if (e.ends != line_) Fault(e, "the ends do not follow the plays");
    }

    // Every tile of the round in exactly one hand or on the table.
    void CheckTiles(const MatchEvent& e) {
        // Counts where each tile lies, by address. Having 28 keys rules out a missing or foreign
        // tile, and the count of 1 rules out a tile lying in two places.
        std::map<const DominoTileValues*, int> places;
        for (auto* hand : hands_)
            for (auto* t : hand->items) ++places[t];
        for (auto* t : tableSet_->items) ++places[t];
        bool ok = fullSet_->ItemsCount() == 28 && places.size() == 28;
        for (auto* t : fullSet_->items) ok = ok && places.count(t) && places[t] == 1;
        if (!ok) Fault(e, "the 28 tiles are not each in one place");
    }

    // Walking each end's tiles out from the centre tile gives the end's number.
    void CheckLine(const MatchEvent& e) {
        // The centre tile is read with `front()`, which is undefined on an empty set.
        if (tableSet_->ItemsCount() == 0) return;
        const DominoTileValues* centre = tableSet_->items.front();
        // Side 0 goes out from the centre's first value and side 1 from its second. With 6|4 in
        // the centre and 4|2 then 2|5 on side 1, the open number there runs 4, 2, 5.
        const int start[2] = {centre->firstValue.Value(), centre->secondValue.Value()};
        int laid = 1;
        for (int s = 0; s < 2; ++s) {
            int open = start[s];
            for (const DominoTileValues* t : sides_[s]->sidePlayedDominoes->items) {
                if (!Carries(t->tileValues(), open)) Fault(e, "a tile on end " + std::to_string(s) + " does not join");
                open = Other(t->tileValues(), open);
                ++laid;
            }
            // The walked number has to agree with two separate records: the value the side's asset
            // shows and the end the auditor worked out from the play events.
            if (open != sides_[s]->tableSideValue.Value() || open != line_[static_cast<size_t>(s)])
                Fault(e, "end " + std::to_string(s) + " does not show the line's number");
        }
        // `laid` starts at 1 for the centre tile, which belongs to neither side's list.
        if (laid != tableSet_->ItemsCount()) Fault(e, "the ends' tiles are not the table's");
    }

    // The round is worth the pips left in all four hands. That includes the winner's own tiles in
    // a locked round; in any other round the winner's hand must be empty.
    void CheckRoundEnd(const MatchEvent& e) {
        int pips = 0;
        bool someoneOut = false;
        for (auto* hand : hands_) {
            pips += hand->GetCurrentSetTotalScore();
            someoneOut = someoneOut || hand->ItemsCount() == 0;
        }
        if (e.points != pips) Fault(e, "round points " + std::to_string(e.points) + " for " + std::to_string(pips));
        // The two sides of the comparison must differ: a locked round has nobody out, and a round
        // that ended otherwise has someone out. Equal values mean the event names the wrong kind
        // of end.
        if (someoneOut == (e.what == "locked"))
            Fault(e, "a " + e.what + " end with someone out: " + std::to_string(someoneOut));
        if (e.what != "locked" && hands_[e.seat]->ItemsCount() != 0) Fault(e, "the winner still holds tiles");
        // Seats 0 and 2 are team 0, seats 1 and 3 are team 1.
        if (e.team != e.seat % 2) Fault(e, "the winner's team is wrong");
        if (e.team >= 0) expected_[static_cast<size_t>(e.team)] += e.points;
        lastWinner_ = e.seat;
        nextSeat_ = -1;
    }

    engine::World& world_;
    MatchTraceSO& trace_;
    // These sets are looked up once, in the constructor, and read through all later matches, so
    // they must remain the same objects from round to round.
    DominoesRuntimeSetSO* hands_[4];
    DominoesRuntimeSetSO* fullSet_;
    DominoesRuntimeSetSO* tableSet_;
    TableSideEnumSO* sides_[2];

    uint64_t seed_ = 0;
    // The scores as added up from the bonus and round-end events, indexed by team.
    std::array<int, 2> expected_{0, 0};
    std::array<int, 2> line_{-1, -1};
    bool lineEmpty_ = true;
    bool inTurn_ = false;
    // A value of -1 stands for no seat yet: none has moved, none is due, or no round has been won
    // in this match.
    int moves_ = 0, seat_ = -1, nextSeat_ = -1, lastWinner_ = -1, turns_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace

TEST(MatchTable, ManyMatchesKeepEveryRuleAfterEveryTurn) {
    const auto documents = ShippedDocuments();
    auto probe = MakeTable(documents);
    ASSERT_TRUE(probe);
    const std::vector<std::string> players = ComputerPlayerNames(probe->World());
    // The number of players is a divisor in the share of matches per pairing below. With 8 players
    // each pairing gets 100 / 8 = 12 matches, and the lower bound of 1 keeps a long list from
    // getting none.
    ASSERT_FALSE(players.empty());
    // Every computer player meets another; some 100 matches (700 rounds) in all.
    const int matchesPerPairing = std::max(1, 100 / static_cast<int>(players.size()));
    int rounds = 0, capicuas = 0, locked = 0, bonuses = 0;
    uint64_t seed = 1;
    for (size_t p = 0; p < players.size(); ++p) {
        MatchSetup setup;
        setup.teamA = players[p];
        // The index wraps round, so the last player meets the first and each player is team A once
        // and team B once.
        setup.teamB = players[(p + 1) % players.size()];
        auto table = MakeTable(documents, setup);
        ASSERT_TRUE(table);
        // Declared after the table and so destroyed before it, while the trace it unhooks from
        // still exists.
        Auditor auditor(*table);
        // The seed runs on from one pairing to the next, so no two matches of this test share one.
        for (int m = 0; m < matchesPerPairing; ++m, ++seed) {
            auditor.StartMatch(seed);
            MatchRunOptions run;
            run.seed = seed;
            const MatchOutcome outcome = table->PlayMatch(run);
            ASSERT_EQ(outcome.end, MatchOutcome::End::Match)
                << *setup.teamA << " v " << *setup.teamB << " seed " << seed;
            EXPECT_EQ(outcome.scores[static_cast<size_t>(outcome.tally.winnerTeam)] >= 200, true);
            rounds += outcome.tally.rounds;
            capicuas += outcome.tally.capicuaRounds;
            locked += outcome.tally.lockedRounds;
            bonuses += outcome.tally.openingPassBonuses + outcome.tally.allPassBonuses + outcome.tally.capicuaBonuses;
        }
        for (const std::string& fault : auditor.Faults())
            ADD_FAILURE() << *setup.teamA << " v " << *setup.teamB << ", " << fault;
        EXPECT_EQ(table->World().GetLog().ErrorCount(), 0) << *setup.teamA << " v " << *setup.teamB;
    }
    EXPECT_GT(rounds, 500);
    // The rare outcomes happened too, so their paths were checked.
    EXPECT_GT(capicuas, 0);
    EXPECT_GT(locked, 0);
    EXPECT_GT(bonuses, 0);
}

// Compares a table that has already played with one built new for each seed. Besides the scores,
// the frame counts must agree, so a leftover that only shifted the timing would show too.
TEST(MatchTable, AMatchDependsOnlyOnItsSeed) {
    const auto documents = ShippedDocuments();
    auto reused = MakeTable(documents);
    ASSERT_TRUE(reused);
    // A match left after its first round leaves nothing behind either.
    MatchRunOptions firstRound;
    firstRound.seed = 99;
    firstRound.untilRound = true;
    // The run stops after one round with the match unfinished, so the next `PlayMatch` has to
    // begin from a table in mid-match.
    ASSERT_EQ(reused->PlayMatch(firstRound).end, MatchOutcome::End::Round);
    for (uint64_t seed : {21u, 22u, 23u}) {
        auto fresh = MakeTable(documents);
        ASSERT_TRUE(fresh);
        MatchRunOptions run;
        run.seed = seed;
        const MatchOutcome a = reused->PlayMatch(run);
        const MatchOutcome b = fresh->PlayMatch(run);
        EXPECT_EQ(a.scores, b.scores) << seed;
        EXPECT_EQ(a.tally.rounds, b.tally.rounds) << seed;
        EXPECT_EQ(a.tally.plays, b.tally.plays) << seed;
        EXPECT_EQ(a.frames, b.frames) << seed;
    }
}

// Both names are wrong, and a single call must report both, team A first; an existing player that
// is not a computer one is refused like an unknown name.
TEST(MatchTable, UnknownPlayersAndMissingPiecesAreReported) {
    const auto documents = ShippedDocuments();
    MatchSetup setup;
    setup.teamA = "humanPlayer";
    setup.teamB = "nobody";
    std::vector<std::string> errors;
    EXPECT_EQ(MatchTable::Create(documents, setup, errors), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("team A: \"humanPlayer\" is not a computer player"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("team B: \"nobody\" is not a computer player"), std::string::npos) << errors[1];

    // The list is reused, so the two earlier messages are cleared; otherwise the check for a
    // reported error would pass on them.
    errors.clear();
    EXPECT_EQ(MatchTable::Create({{"empty.json", R"({"format": 1})"}}, {}, errors), nullptr);
    EXPECT_FALSE(errors.empty());
}

// The table lives on between rounds as far as the player hears it: the music
// that started with the match goes on through the next deals, at full volume,
// instead of starting again faded in.
TEST(MatchTable, TheMusicPlaysOnFromRoundToRound) {
    MatchSetup setup;
    setup.zeroDelays = false;  // rounds as long as a player's, the fade-in long over
    auto table = MakeTable(ShippedDocuments(), setup);
    ASSERT_TRUE(table);
    engine::World& world = table->World();
    // The silent backend is given the world's own clock, so playback follows simulated time and
    // needs no sound device.
    world.SetService<audio::AudioBackend>(std::make_shared<audio::SilentAudioBackend>(world.GetTime()));
    engine::SceneObject* sound = nullptr;
    int deals = 0, checkedDeals = 0;
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind != MatchEvent::Kind::Deal) return;
        engine::SceneObject* now = world.FindObject("Sound");
        ASSERT_NE(now, nullptr);
        // The first deal only notes which object plays the sound; the later deals are compared
        // with it.
        if (++deals == 1) {
            sound = now;
            return;
        }
        // The same address on a later deal shows that the sound object was kept and not built
        // again with the new round.
        EXPECT_EQ(now, sound) << "deal " << deals;
        auto* music = now->GetComponent<SoundPlayManager>();
        EXPECT_TRUE(music->leadMusicSource->IsPlaying());
        EXPECT_TRUE(music->percussionMusicSource->IsPlaying());
        // A fade-in that began again with the round would leave the volume below 1 at the moment
        // of the deal.
        EXPECT_EQ(music->leadMusicSource->GetVolume(), 1.0f) << "deal " << deals << ": the music started again";
        ++checkedDeals;
    });
    MatchRunOptions run;
    run.seed = 3;
    table->PlayMatch(run);
    table->Trace().SetObserver(nullptr);
    // The checks sit in a callback that might never run, so the count is tested too. Two checked
    // deals mean that at least three rounds were dealt.
    EXPECT_GE(checkedDeals, 2);
}
