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
    std::vector<int>& keys = orderedList;
    const int size = static_cast<int>(keys.size());
    auto swapIfGreater = [&](int i, int j) {
        if (CountOf(keys[i]) > CountOf(keys[j])) std::swap(keys[i], keys[j]);
    };
    if (size == 2) {
        swapIfGreater(0, 1);
    } else if (size == 3) {
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
    } else if (size > 3) {
        for (int i = 0; i < size - 1; ++i) {
            const int t = keys[i + 1];
            const int tCount = CountOf(t);
            int j = i;
            while (j >= 0 && tCount < CountOf(keys[j])) {
                keys[j + 1] = keys[j];
                --j;
            }
            keys[j + 1] = t;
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
