#include "ai/PlayerPriorityList.h"

#include <algorithm>

PlayerPriorityList::PlayerPriorityList() {
    // Seven pip numbers at most; reserving keeps counting off the heap.
    orderedList.reserve(8);
    numberList.reserve(8);
}

void PlayerPriorityList::addToNumber(int number) {
    bool found = false;
    for (auto& entry : numberList)
        if (entry.first == number) {
            ++entry.second;
            found = true;
            break;
        }
    if (!found) {
        orderedList.push_back(number);
        numberList.emplace_back(number, 1);
    }
    organizePriorities();
}

int PlayerPriorityList::CountOf(int number) const {
    for (const auto& entry : numberList)
        if (entry.first == number) return entry.second;
    return 0;
}

void PlayerPriorityList::organizePriorities() {
    // The small-list branch of an introspective sort (lists of up to 16
    // items), ordering by count, lowest first. Its tie behaviour is part of
    // the ranking: two items swap only on a strictly greater count; three go
    // through compare-and-swap of (1,2), (1,3), (2,3), which does not keep
    // equal counts in order; four and more use a stable insertion sort.
    // Keys and their counts move together, so each count is looked up once.
    // (A list holds the seven pip numbers at most.)
    std::vector<int>& keys = orderedList;
    const int size = static_cast<int>(keys.size());
    int counts[16];
    for (int i = 0; i < size && i < 16; ++i) counts[i] = CountOf(keys[static_cast<size_t>(i)]);
    auto swapIfGreater = [&](int i, int j) {
        if (counts[i] > counts[j]) {
            std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
            std::swap(counts[i], counts[j]);
        }
    };
    if (size == 2) {
        swapIfGreater(0, 1);
    } else if (size == 3) {
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
    } else if (size > 3 && size <= 16) {
        for (int i = 0; i < size - 1; ++i) {
            const int t = keys[static_cast<size_t>(i + 1)];
            const int tCount = counts[i + 1];
            int j = i;
            while (j >= 0 && tCount < counts[j]) {
                keys[static_cast<size_t>(j + 1)] = keys[static_cast<size_t>(j)];
                counts[j + 1] = counts[j];
                --j;
            }
            keys[static_cast<size_t>(j + 1)] = t;
            counts[j + 1] = tCount;
        }
    }
    std::reverse(keys.begin(), keys.end());
}

int PlayerPriorityList::getTopNumber() const { return orderedList.empty() ? NoNumber : orderedList[0]; }

int PlayerPriorityList::getSecondNumber() const {
    return orderedList.size() >= 2 ? orderedList[1] : getTopNumber();
}

int PlayerPriorityList::getThirdNumber() const {
    return orderedList.size() >= 3 ? orderedList[2] : getSecondNumber();
}
