#include "ai/PlayerPriorityList.h"

#include <algorithm>
#include <cstring>

// The ranking is the small-list branch of an introspective sort (lists of up
// to 16 items), run after every count on the list as it was ranked (the
// counted entry in its place, a new one last) to order it by count, lowest
// first, and then reversed. Its tie behaviour is part of the ranking (the
// computer players' choices depend on it): two items swap only on a strictly
// greater count; three go through compare-and-swap of (1,2), (1,3), (2,3),
// which does not keep equal counts in order; four to sixteen use a stable
// insertion sort; longer lists are only reversed.
//
// The table keeps that ranking without sorting. From four numbers on: a
// stable ascending sort reversed is a stable descending sort with every run
// of equal counts turned round. The list before the count is ranked, so the
// sort moves only the number just counted (up from c to c+1), past the
// others of count c, to the end of the run of c+1 (a new number, counted
// once, is already at the end of the list). Then every run turns. With runs
// ranked by key, the end of a run is a key above every other while runs read
// ascending, below every other while they read turned; turning every run is
// flipping runsTurned. So a count sets one count, one key and one flag. Up
// to three numbers, the sort runs on their ranked slots; the fourth number
// finds them keyed by their ranks.

namespace {
// A slot with its count, ordered by selections rather than branches: the
// counts are data the branch predictor cannot learn.
struct Counted {
    int slot, count;
};
void SwapIfGreater(Counted& a, Counted& b) {
    const bool greater = a.count > b.count;
    const Counted low = greater ? b : a, high = greater ? a : b;
    a = low;
    b = high;
}
}  // namespace

[[gnu::always_inline]] inline void PlayerPriorityList::RankShortTable(int slot, bool isNew) {
    int* const r = shortRanked.data();
    if (isNew) r[size - 1] = slot;
    const auto counted = [this, r](int i) { return Counted{r[i], counts[static_cast<size_t>(r[i])]}; };
    if (size == 2) {
        Counted a = counted(0), b = counted(1);
        SwapIfGreater(a, b);
        r[0] = b.slot;
        r[1] = a.slot;
    } else if (size == 3) {
        Counted a = counted(0), b = counted(1), c = counted(2);
        SwapIfGreater(a, b);
        SwapIfGreater(a, c);
        SwapIfGreater(b, c);
        r[0] = c.slot;
        r[1] = b.slot;
        r[2] = a.slot;
    }
    const int top = r[0] + LowestTableNumber;
    const int second = size >= 2 ? r[1] + LowestTableNumber : top;
    leaders = {top, second, size >= 3 ? r[2] + LowestTableNumber : second};
}

[[gnu::hot]] void PlayerPriorityList::addToNumber(int number) {
    const int slot = number - LowestTableNumber;
    if (inTable && slot >= 0 && slot < TableNumbers) [[likely]] {
        CountInTable(slot);
        return;
    }
    CountOutsideTable(number);
}

void PlayerPriorityList::CountOutsideTable(int number) {
    if (inTable) LeaveTable();
    CountInEntries(number);
}

// Inlined into addToNumber, where every count of the game goes; the rare
// renumbering of keys is out of line, so the common count needs no frame.
[[gnu::always_inline]] inline void PlayerPriorityList::CountInTable(int slot) {
    const size_t at = static_cast<size_t>(slot);
    const bool isNew = counts[at] == 0;
    ++counts[at];
    if (size + (isNew ? 1 : 0) <= 3) {
        size += isNew ? 1 : 0;
        RankShortTable(slot, isNew);
        return;
    }
    if (size == 3 || backKey >= KeyLimit || frontKey <= -KeyLimit) [[unlikely]]
        KeyAfresh(at);
    size += isNew ? 1 : 0;
    const int turned = runsTurned ? 1 : 0;
    keys[at] = turned ? frontKey : backKey;
    frontKey -= turned;
    backKey += 1 - turned;
    runsTurned = !runsTurned;
    leadersStale = true;
}

void PlayerPriorityList::KeyAfresh(size_t at) {
    if (size == 3) {
        // The fourth number: the three before take their ranks as keys.
        KeyInOrder(shortRanked.data());
        return;
    }
    // Keys numbered afresh, as the list ranked before this count.
    --counts[at];
    std::array<int, TableNumbers> ranked{};
    RankTableInto(ranked.data());
    ++counts[at];
    KeyInOrder(ranked.data());
}

void PlayerPriorityList::RankTableInto(int* slots) const {
    if (size <= 3) {
        std::copy(shortRanked.begin(), shortRanked.begin() + size, slots);
        return;
    }
    // Highest score first; numbers not counted are left out.
    int n = 0;
    for (int slot = 0; slot < TableNumbers; ++slot) {
        if (counts[static_cast<size_t>(slot)] == 0) continue;
        int j = n++;
        for (; j > 0 && ScoreOf(slots[j - 1]) < ScoreOf(slot); --j) slots[j] = slots[j - 1];
        slots[j] = slot;
    }
}

void PlayerPriorityList::KeyInOrder(const int* ranked) {
    for (int i = 0; i < size; ++i) keys[static_cast<size_t>(ranked[i])] = i;
    runsTurned = false;
    frontKey = -1;
    backKey = size;
}

namespace {
// Branch-free on purpose: the counts are data the branch predictor cannot
// learn, and a top three of eight numbers is asked for at every count.
uint64_t Higher(uint64_t a, uint64_t b) { return a ^ ((a ^ b) & (0 - static_cast<uint64_t>(a < b))); }
uint64_t Lower(uint64_t a, uint64_t b) { return b ^ ((a ^ b) & (0 - static_cast<uint64_t>(a < b))); }

// Eight 16-bit lanes, four 32-bit ones: the compiler's vectors (SSE2 on
// x86-64, plain code where there is none).
using Lanes16 = int16_t __attribute__((vector_size(16)));
using Lanes32 = int32_t __attribute__((vector_size(16)));
using Lanes16x4 = int16_t __attribute__((vector_size(8)));

Lanes16 Highest(Lanes16 a, Lanes16 b) { return a > b ? a : b; }
// Every lane holds the highest of the eight.
Lanes16 HighestEverywhere(Lanes16 v) {
    v = Highest(v, __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3));
    v = Highest(v, __builtin_shufflevector(v, v, 2, 3, 0, 1, 6, 7, 4, 5));
    return Highest(v, __builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6));
}
}  // namespace

[[gnu::hot]] bool PlayerPriorityList::FindPackedTableLeaders() const {
    Lanes32 countsLow, countsHigh, keysLow, keysHigh;
    std::memcpy(&countsLow, counts.data(), sizeof countsLow);
    std::memcpy(&countsHigh, counts.data() + 4, sizeof countsHigh);
    std::memcpy(&keysLow, keys.data(), sizeof keysLow);
    std::memcpy(&keysHigh, keys.data() + 4, sizeof keysHigh);
    // Counts are never negative: any at the limit or above shows in the
    // bits above it.
    const Lanes32 high = (countsLow | countsHigh) & ~(PackedCountLimit - 1);
    uint64_t highHalves[2];
    std::memcpy(highHalves, &high, sizeof highHalves);
    if ((highHalves[0] | highHalves[1]) != 0) return false;

    // ScoreOf in 16 bits: count, 2 * KeyLimit - key (key turned while
    // runsTurned) and the slot; 0 for a number not counted. Scores of two
    // counted numbers never tie (their keys differ), and all are positive.
    static_assert(3 * KeyLimit < 1 << 7 && (PackedCountLimit - 1) << 10 < 1 << 15);
    const int32_t turn = runsTurned ? -1 : 0;
    const auto scores = [turn](Lanes32 count, Lanes32 key, Lanes32 slot) {
        const Lanes32 turnedKey = (key ^ turn) - turn;
        const Lanes32 score = count << 10 | (2 * KeyLimit - turnedKey) << 3 | slot;
        return score & (count != 0);
    };
    const Lanes32 low = scores(countsLow, keysLow, Lanes32{0, 1, 2, 3});
    const Lanes32 highScores = scores(countsHigh, keysHigh, Lanes32{4, 5, 6, 7});
    // Each score fits 16 bits: the conversion keeps its value.
    Lanes16 v = __builtin_shufflevector(__builtin_convertvector(low, Lanes16x4),
                                        __builtin_convertvector(highScores, Lanes16x4), 0, 1, 2, 3, 4, 5, 6, 7);
    int top[3];
    for (int& t : top) {
        const Lanes16 highest = HighestEverywhere(v);
        t = highest[0];
        v = v == highest ? Lanes16{} : v;
    }
    const auto numberOf = [](int score) { return (score & 7) + LowestTableNumber; };
    leaders[0] = top[0] == 0 ? NoNumber : numberOf(top[0]);
    leaders[1] = top[1] == 0 ? leaders[0] : numberOf(top[1]);
    leaders[2] = top[2] == 0 ? leaders[1] : numberOf(top[2]);
    leadersStale = false;
    return true;
}

[[gnu::hot]] void PlayerPriorityList::FindTableLeaders() const {
    if (FindPackedTableLeaders()) return;
    // The three highest scores; the slot rides in the low bits (the scores of
    // two counted numbers never tie: their keys differ).
    uint64_t first = 0, second = 0, third = 0;
    for (int slot = 0; slot < TableNumbers; ++slot) {
        const uint64_t counted = 0 - static_cast<uint64_t>(counts[static_cast<size_t>(slot)] != 0);
        uint64_t score = (ScoreOf(slot) << 3 | static_cast<uint64_t>(slot)) & counted;
        const uint64_t firstWas = first;
        first = Higher(firstWas, score);
        score = Lower(firstWas, score);
        const uint64_t secondWas = second;
        second = Higher(secondWas, score);
        score = Lower(secondWas, score);
        third = Higher(third, score);
    }
    const auto numberOf = [](uint64_t score) { return static_cast<int>(score & 7) + LowestTableNumber; };
    leaders[0] = first == 0 ? NoNumber : numberOf(first);
    leaders[1] = second == 0 ? leaders[0] : numberOf(second);
    leaders[2] = third == 0 ? leaders[1] : numberOf(third);
    leadersStale = false;
}

void PlayerPriorityList::LeaveTable() {
    std::array<int, TableNumbers> ranked{};
    RankTableInto(ranked.data());
    for (int i = 0; i < size; ++i) {
        const int slot = ranked[static_cast<size_t>(i)];
        inlineEntries[static_cast<size_t>(i)] = Entry{slot + LowestTableNumber, counts[static_cast<size_t>(slot)]};
    }
    inTable = false;
}

void PlayerPriorityList::CountInEntries(int number) {
    Entry* entries = Ranked();
    int at = 0;
    while (at < size && entries[at].number != number) ++at;
    if (at < size) {
        ++entries[at].count;
    } else {
        if (size < InlineCapacity) {
            inlineEntries[static_cast<size_t>(size)] = Entry{number, 1};
        } else {
            if (!spilled) {
                overflow.assign(inlineEntries.begin(), inlineEntries.end());
                spilled = true;
            }
            overflow.push_back(Entry{number, 1});
        }
        ++size;
    }
    organizePriorities(at);
    leadersStale = false;
    const Entry* e = Ranked();
    leaders[0] = e[0].number;
    leaders[1] = size >= 2 ? e[1].number : leaders[0];
    leaders[2] = size >= 3 ? e[2].number : leaders[1];
}

std::vector<int> PlayerPriorityList::OrderedNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(size));
    if (inTable) {
        std::array<int, TableNumbers> ranked{};
        RankTableInto(ranked.data());
        for (int i = 0; i < size; ++i) numbers.push_back(ranked[static_cast<size_t>(i)] + LowestTableNumber);
    } else {
        for (int i = 0; i < size; ++i) numbers.push_back(Ranked()[i].number);
    }
    return numbers;
}

int PlayerPriorityList::CountOf(int number) const {
    if (inTable) {
        const int slot = number - LowestTableNumber;
        return slot >= 0 && slot < TableNumbers ? counts[static_cast<size_t>(slot)] : 0;
    }
    for (int i = 0; i < size; ++i)
        if (Ranked()[i].number == number) return Ranked()[i].count;
    return 0;
}

void PlayerPriorityList::organizePriorities(int changedAt) {
    // The sort as described above, on the ranked entries. `changedAt` is
    // the entry just counted.
    Entry* e = Ranked();
    auto swapIfGreater = [e](int i, int j) {
        if (e[i].count > e[j].count) std::swap(e[i], e[j]);
    };
    if (size == 2) {
        swapIfGreater(0, 1);
        std::reverse(e, e + size);
    } else if (size == 3) {
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
        std::reverse(e, e + size);
    } else if (size > 3 && size <= InlineCapacity) {
        // Only the entry just counted can be out of place: a raised count
        // moves up past the lower ones (never past an equal one); a new
        // number, counted once, is already in place at the end. Then each
        // run of equal counts turns round.
        const Entry raised = e[changedAt];
        int j = changedAt;
        while (j > 0 && e[j - 1].count < raised.count) {
            e[j] = e[j - 1];
            --j;
        }
        e[j] = raised;
        for (int runStart = 0; runStart < size;) {
            const int count = e[runStart].count;
            int runEnd = runStart + 1;
            while (runEnd < size && e[runEnd].count == count) ++runEnd;
            for (int low = runStart, high = runEnd - 1; low < high; ++low, --high) std::swap(e[low], e[high]);
            runStart = runEnd;
        }
    } else {
        std::reverse(e, e + size);
    }
}
