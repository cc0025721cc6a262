#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The numbers one seat favours, ranked by how often it has shown them.
// Numbers are only ever added or counted up.
class PlayerPriorityList {
public:
    // The value that stands for "no number": equals no pip and no end's number.
    static constexpr int NoNumber = -246;

    // Counts `number` once more and re-ranks the list.
    void addToNumber(int number);
    // NoNumber when empty.
    int getTopNumber() const { return Leaders()[0]; }
    // Fall back to the rank before when the list is shorter.
    int getSecondNumber() const { return Leaders()[1]; }
    int getThirdNumber() const { return Leaders()[2]; }

    // Highest priority first.
    std::vector<int> OrderedNumbers() const;
    // How many times `number` was counted; 0 when never.
    int CountOf(int number) const;

private:
    // The game counts only pips and -1 (the number a tile that does not fit
    // leaves): while every number is one of these eight, the list is a
    // table by number (see the .cpp). The first other number turns it into a
    // ranked list of entries, for good.
    static constexpr int TableNumbers = 8;  // -1 .. 6
    static constexpr int LowestTableNumber = -1;
    // Keys stay within +-KeyLimit (the table is keyed afresh from its ranks
    // when one would not), so that a count and a key pack into one score,
    // and, while counts stay below PackedCountLimit, into 16 bits with the
    // slot (a round's lists never come near either).
    static constexpr int KeyLimit = 1 << 5;
    static constexpr int PackedCountLimit = 1 << 5;

    struct Entry {
        int number;
        int count;  // >= 1
    };
    // The seven pip numbers fit many times over; only lists of made-up
    // numbers ever go to the heap.
    static constexpr int InlineCapacity = 16;

    void CountInTable(int slot);
    [[gnu::cold]] void CountOutsideTable(int number);
    // Before a count of the slot at `at` (already counted up) on a table of
    // three numbers or more: keys for a fourth number, or numbered afresh
    // when the next would pass KeyLimit.
    [[gnu::cold]] void KeyAfresh(size_t at);
    void RankShortTable(int slot, bool isNew);
    // Of a counted number: higher for a higher rank.
    uint64_t ScoreOf(int slot) const {
        // Turned by arithmetic: runsTurned flips at every count, no branch
        // predictor would learn it.
        const int key = keys[static_cast<size_t>(slot)] * (runsTurned ? -1 : 1);
        return static_cast<uint64_t>(counts[static_cast<size_t>(slot)]) << 14 |
               static_cast<uint64_t>(2 * KeyLimit - key);
    }
    // Writes the table's `size` slots, highest rank first.
    void RankTableInto(int* slots) const;
    // Gives the slots of `ranked` (`size` of them, rank order) keys 0, 1, ...
    void KeyInOrder(const int* ranked);
    const std::array<int, 3>& Leaders() const {
        if (leadersStale) FindTableLeaders();
        return leaders;
    }
    void FindTableLeaders() const;
    // The same, with the eight scores side by side in 16 bits each; false
    // (nothing set) when a count is too high for them.
    bool FindPackedTableLeaders() const;
    // Turns the table into ranked entries.
    void LeaveTable();

    // The original ranking, for lists that hold another number.
    void CountInEntries(int number);
    void organizePriorities(int changedAt);
    const Entry* Ranked() const { return spilled ? overflow.data() : inlineEntries.data(); }
    Entry* Ranked() { return spilled ? overflow.data() : inlineEntries.data(); }

    int size = 0;  // numbers counted at least once
    bool inTable = true;

    // The table: counts and keys by number (slot = number + 1; count 0 for a
    // number not counted). Ranked by count, descending, then, within a run
    // of equal counts, by key, ascending, or descending while runsTurned.
    // New keys go below (frontKey) or above (backKey) every key so far.
    std::array<int, TableNumbers> counts{};
    std::array<int, TableNumbers> keys{};
    // Up to three numbers: their slots in rank order (keys are given when
    // the fourth comes).
    std::array<int, 3> shortRanked{};
    bool runsTurned = false;
    int frontKey = -1;
    int backKey = 0;

    // The entries, highest priority first, each number with its count; the
    // first `size` of inlineEntries, or of overflow once that holds them.
    std::array<Entry, InlineCapacity> inlineEntries;
    std::vector<Entry> overflow;
    bool spilled = false;  // overflow holds the list

    // The top, second and third numbers as the getters give them: set by
    // a count on the entries or a short table; a count on a longer table
    // marks them stale, and the next read works them out.
    mutable std::array<int, 3> leaders{NoNumber, NoNumber, NoNumber};
    mutable bool leadersStale = false;
};
