#include "ai/PlayerPriorityList.h"

#include <algorithm>

void PlayerPriorityList::addToNumber(int number) {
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
}

std::vector<int> PlayerPriorityList::OrderedNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) numbers.push_back(Ranked()[i].number);
    return numbers;
}

int PlayerPriorityList::CountOf(int number) const {
    for (int i = 0; i < size; ++i)
        if (Ranked()[i].number == number) return Ranked()[i].count;
    return 0;
}

void PlayerPriorityList::organizePriorities(int changedAt) {
    // The small-list branch of an introspective sort (lists of up to 16
    // items), ordering the current list by count, lowest first, then
    // reversing it. Its tie behaviour is part of the ranking: two items swap
    // only on a strictly greater count; three go through compare-and-swap of
    // (1,2), (1,3), (2,3), which does not keep equal counts in order; four
    // and more use a stable insertion sort; longer lists are only reversed.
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
        // A stable ascending sort reversed is a stable descending sort with
        // each run of equal counts reversed. Every sort above leaves the list
        // highest first, so only the entry just counted can be out of place:
        // a raised count moves up past the lower ones (never past an equal
        // one); a new number, counted once, is already in place at the end.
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
