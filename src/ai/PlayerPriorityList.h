#pragma once

#include <utility>
#include <vector>

// The numbers one seat favours, ranked by how often it has shown them.
// Numbers are only ever added or counted up.
class PlayerPriorityList {
public:
    // The value that stands for "no number": equals no pip and no end's number.
    static constexpr int NoNumber = -246;

    PlayerPriorityList();

    // Counts `number` once more and re-ranks the list.
    void addToNumber(int number);
    // NoNumber when empty.
    int getTopNumber() const;
    // Fall back to the rank before when the list is shorter.
    int getSecondNumber() const;
    int getThirdNumber() const;

    const std::vector<int>& OrderedNumbers() const { return orderedList; }
    // How many times `number` was counted; 0 when never.
    int CountOf(int number) const;

private:
    // Ascending by count, then reversed. The small-list branch of the
    // platform's introspective sort decides ties, which the computer player's
    // choices depend on (see the .cpp).
    void organizePriorities();

    std::vector<int> orderedList;                  // highest priority first
    std::vector<std::pair<int, int>> numberList;   // (number, count >= 1), in first-counted order
};
