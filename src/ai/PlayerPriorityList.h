#pragma once

#include <array>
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
    int getTopNumber() const { return size > 0 ? Ranked()[0].number : NoNumber; }
    // Fall back to the rank before when the list is shorter.
    int getSecondNumber() const { return size >= 2 ? Ranked()[1].number : getTopNumber(); }
    int getThirdNumber() const { return size >= 3 ? Ranked()[2].number : getSecondNumber(); }

    // Highest priority first.
    std::vector<int> OrderedNumbers() const;
    // How many times `number` was counted; 0 when never.
    int CountOf(int number) const;

private:
    struct Entry {
        int number;
        int count;  // >= 1
    };
    // The seven pip numbers fit many times over; only lists of made-up
    // numbers ever go to the heap.
    static constexpr int InlineCapacity = 16;

    // Ascending by count, then reversed. The small-list branch of the
    // platform's introspective sort decides ties, which the computer player's
    // choices depend on (see the .cpp). `changedAt` is the entry just counted.
    void organizePriorities(int changedAt);

    const Entry* Ranked() const { return spilled ? overflow.data() : inlineEntries.data(); }
    Entry* Ranked() { return spilled ? overflow.data() : inlineEntries.data(); }

    // Highest priority first, each number with its count; the first `size`
    // entries of inlineEntries, or of overflow once that holds the list.
    std::array<Entry, InlineCapacity> inlineEntries;
    std::vector<Entry> overflow;
    int size = 0;
    bool spilled = false;  // overflow holds the list
};
