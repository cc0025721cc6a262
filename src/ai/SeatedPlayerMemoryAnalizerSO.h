#pragma once

#include <cstdint>
#include <vector>

#include "ai/PlayerEntityMemory.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class LeadObserverSO;
class SeatedPlayerMemorySO;
class TableSideEnumSO;

// Reads a computer seat's memory: how much a seat favours a number, and on
// which of the two open ends the seat should play. Stateless; one asset can
// serve every computer seat.
class SeatedPlayerMemoryAnalizerSO : public engine::DataAsset {
public:
    // A lower value is a higher priority.
    enum class NumberPriorityLevel : int32_t {
        TopPriority = 0,
        SecondPriority = 1,
        ThirdPriority = 2,
        Unprioritized = 3
    };

    // Top, second or third number of the entry's list (short lists fall back
    // to the rank before, so a one-number list never yields second or third).
    NumberPriorityLevel GetPriorityLevelOnNumberForPlayer(const PlayerEntityMemory* memoryOfPlayer, int number) const {
        return static_cast<NumberPriorityLevel>(LevelOf(memoryOfPlayer->prioritiesList, number));
    }
    bool NumberIsWithinGoodPrioritiesOfPlayer(const PlayerEntityMemory* playerMemory, int number) const {
        const NumberPriorityLevel level = GetPriorityLevelOnNumberForPlayer(playerMemory, number);
        return level == NumberPriorityLevel::TopPriority || level == NumberPriorityLevel::SecondPriority;
    }
    // The second player is asked only when the first fails.
    bool NumberIsWithinGoodPrioritiesForPlayers(const PlayerEntityMemory* firstPlayer,
                                                const PlayerEntityMemory* secondPlayer, int number) const {
        return NumberIsWithinGoodPrioritiesOfPlayer(firstPlayer, number) ||
               NumberIsWithinGoodPrioritiesOfPlayer(secondPlayer, number);
    }

    // With one end, that end; otherwise the two-end form on the first two.
    TableSideEnumSO* GetSuggestedSideToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                       const std::vector<TableSideEnumSO*>& tableSides) const;
    TableSideEnumSO* GetDiscouragedSideToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                         const std::vector<TableSideEnumSO*>& tableSides) const;
    // The end whose number the seat's team cares least to keep open, or the
    // opponents most want covered; the first end when both show one number.
    TableSideEnumSO* GetSuggestedSideToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                       TableSideEnumSO* firstTableSide,
                                                       TableSideEnumSO* secondTableSide) const;
    // The other end of the suggestion.
    TableSideEnumSO* GetDiscouragedSideToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                         TableSideEnumSO* firstTableSide,
                                                         TableSideEnumSO* secondTableSide) const;

    const LeadObserverSO* LeadObserver() const { return leadObserver; }

    static void Register(engine::TypeRegistry& registry);

private:
    // The suggestion for two ends showing different numbers, worked out.
    TableSideEnumSO* SuggestSide(SeatedPlayerMemorySO* seatedPlayer, TableSideEnumSO* firstTableSide,
                                 TableSideEnumSO* secondTableSide) const;
    // The NumberPriorityLevel of `number` in the list, by arithmetic rather
    // than a chain of choices: the numbers are data the branch predictor
    // does not learn, and a suggestion asks for several levels.
    static int LevelOf(const PlayerPriorityList& list, int number) {
        const int notTop = number != list.getTopNumber() ? 1 : 0;
        const int notSecond = number != list.getSecondNumber() ? 1 : 0;
        const int notThird = number != list.getThirdNumber() ? 1 : 0;
        return notTop * (1 + notSecond * (1 + notThird));
    }

    LeadObserverSO* leadObserver = nullptr;
};
