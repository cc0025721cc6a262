#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// A round of partnership dominoes as plain numbers, for searching: hands are
// bit sets of the 28 tiles, no scene objects, no events. It follows the
// game's rules step for step (openings, passes, round-end kinds, the locked
// winner, the three bonuses and their limit, the match target), and a test
// holds it to the real tables.
namespace expert {

using std::size_t;

// A tile by index 0..27: hi * (hi + 1) / 2 + lo, for hi >= lo (0-0 is 0, 6-6 is 27).
using TileMask = uint32_t;
constexpr int kTileCount = 28;
constexpr TileMask kAllTiles = (1u << kTileCount) - 1;
constexpr int kDoubleSix = 27;

constexpr int TileIndex(int a, int b) {
    const int hi = a > b ? a : b, lo = a > b ? b : a;
    return hi * (hi + 1) / 2 + lo;
}
constexpr TileMask Bit(int tile) { return 1u << tile; }

struct TilePips {
    int8_t hi = 0, lo = 0;
};
constexpr std::array<TilePips, kTileCount> MakeTilePips() {
    std::array<TilePips, kTileCount> pips{};
    for (int hi = 0; hi <= 6; ++hi)
        for (int lo = 0; lo <= hi; ++lo) pips[static_cast<size_t>(TileIndex(hi, lo))] = {int8_t(hi), int8_t(lo)};
    return pips;
}
constexpr std::array<TilePips, kTileCount> kTilePips = MakeTilePips();

constexpr std::array<TileMask, 7> MakeNumberTiles() {
    std::array<TileMask, 7> masks{};
    for (int t = 0; t < kTileCount; ++t) {
        masks[static_cast<size_t>(kTilePips[static_cast<size_t>(t)].hi)] |= Bit(t);
        masks[static_cast<size_t>(kTilePips[static_cast<size_t>(t)].lo)] |= Bit(t);
    }
    return masks;
}
// The tiles that carry each number.
constexpr std::array<TileMask, 7> kNumberTiles = MakeNumberTiles();

constexpr TileMask MakeDoubles() {
    TileMask m = 0;
    for (int n = 0; n <= 6; ++n) m |= Bit(TileIndex(n, n));
    return m;
}
constexpr TileMask kDoubles = MakeDoubles();

// The number of tiles in a set. Written out (the bit-count instruction is not
// in every x86-64) because the playouts ask it on every move.
inline int CountTiles(TileMask tiles) {
    tiles = tiles - ((tiles >> 1) & 0x55555555u);
    tiles = (tiles & 0x33333333u) + ((tiles >> 2) & 0x33333333u);
    return static_cast<int>((((tiles + (tiles >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}
inline int Pips(int tile) { return kTilePips[static_cast<size_t>(tile)].hi + kTilePips[static_cast<size_t>(tile)].lo; }
inline int PipsOf(TileMask tiles) {
    int sum = 0;
    for (; tiles; tiles &= tiles - 1) sum += Pips(std::countr_zero(tiles));
    return sum;
}
// The numbers a tile carries, as a 7-bit set.
inline uint8_t NumbersOf(int tile) {
    return uint8_t((1u << kTilePips[static_cast<size_t>(tile)].hi) | (1u << kTilePips[static_cast<size_t>(tile)].lo));
}

// What an open end takes: its number's tiles; -2 (the match's first round,
// nothing played) only the double six; any other negative number (an empty
// line) every tile. The same rule as DominoTileValues::hasValue.
inline TileMask FittingTiles(int endValue) {
    if (endValue >= 0) return kNumberTiles[static_cast<size_t>(endValue)];
    return endValue == -2 ? Bit(kDoubleSix) : kAllTiles;
}

constexpr int TeamOf(int seat) { return seat & 1; }  // seats 0 and 2: team 0; 1 and 3: team 1

// The match's rule numbers that a round reads.
struct RoundRules {
    int matchWinningScore = 200;
    int bonusLimitScore = 175;  // a bonus goes only to a team strictly below this
    int openingPassBonus = 25;
    int allPassBonus = 25;
    int capicuaBonus = 25;
};

enum class RoundEnd : int8_t { None, Normal, Capicua, Locked };
enum class Bonus : int8_t { OpeningPass, AllPass, Capicua };

struct Move {
    int8_t tile = -1;
    int8_t end = 0;  // 0 or 1
    friend bool operator==(const Move&, const Move&) = default;
};

// Where granted bonuses are told, for checks; the search passes none.
struct BonusLog {
    virtual ~BonusLog() = default;
    virtual void Granted(Bonus kind, int team, int points) = 0;
};

// One round in progress. Copied freely (about 40 bytes).
struct CompactRound {
    std::array<TileMask, 4> hands{};
    std::array<int8_t, 2> ends{-1, -1};
    int8_t seat = 0;  // whose turn it is; after the end, the seat whose turn ended
    RoundEnd end = RoundEnd::None;
    int8_t winner = -1;     // seat
    bool matchWon = false;  // the winner's team reached the winning score with the round's points
    // The bonus observer's progress through the round's first turns.
    bool firstTurn = true, secondTurn = true, thirdTurn = true, openingPassPending = false;
    int8_t passesInRow = 0;
    int8_t lastPlayer = -1;  // the seat of the last play; -1 before the first
    int8_t lastTile = -1, lastEnd = -1;
    int16_t points = 0;               // pips left in all hands when the round ended
    std::array<int16_t, 2> scores{};  // team scores as they stand, bonuses and round points included
    std::array<int16_t, 2> gained{};  // what each team won since this object was set up

    // A fresh round: `opener` moves first on an empty line; the match's first
    // round (`firstOfMatch`) takes only the double six.
    static CompactRound Start(const std::array<TileMask, 4>& dealt, int opener, bool firstOfMatch,
                              std::array<int16_t, 2> teamScores);
    // The seat that holds the double six, -1 if none.
    static int DoubleSixHolder(const std::array<TileMask, 4>& dealt);

    bool Over() const { return end != RoundEnd::None; }
    // The tiles of the seat to move that fit one end or the other.
    TileMask Playable() const {
        return hands[static_cast<size_t>(seat)] & (FittingTiles(ends[0]) | FittingTiles(ends[1]));
    }
    // Every (tile, end) pair the seat to move may play, tiles in index order,
    // end 0 before end 1. Returns the count (at most 14).
    int LegalMoves(Move* out) const;

    // The seat to move plays `move` (legal), or passes; then the turn ends:
    // the round ends or the next seat is to move.
    void Play(Move move, const RoundRules& rules, BonusLog* log = nullptr);
    void Pass(const RoundRules& rules, BonusLog* log = nullptr);

    // The pieces of a turn, for replaying a record of moves without knowing
    // the hands: lay the tile, let the bonus observer see a play or a pass,
    // end the turn (round end or the next seat).
    void Place(Move move);
    void NotePlay(const RoundRules& rules, BonusLog* log);
    void NotePass(const RoundRules& rules, BonusLog* log);
    void EndTurn(const RoundRules& rules, BonusLog* log);

private:
    void Grant(Bonus kind, int seatOfTeam, int amount, const RoundRules& rules, BonusLog* log);
    void Finish(RoundEnd kind, int winnerSeat, const RoundRules& rules, BonusLog* log);
};

}  // namespace expert
