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
        const PlayerPriorityList& list = memoryOfPlayer->prioritiesList;
        if (number == list.getTopNumber()) return NumberPriorityLevel::TopPriority;
        if (number == list.getSecondNumber()) return NumberPriorityLevel::SecondPriority;
        if (number == list.getThirdNumber()) return NumberPriorityLevel::ThirdPriority;
        return NumberPriorityLevel::Unprioritized;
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
    bool TableSideIsFriendlyToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer, TableSideEnumSO* tableSide) const;
    bool TableSidesHaveSamePriorityForPlayer(const PlayerEntityMemory* memoryOfPlayer, TableSideEnumSO* firstTableSide,
                                             TableSideEnumSO* secondTableSide) const;
    // Both give the second end on equal levels.
    TableSideEnumSO* GetTableSideWithGreaterPriorityForPlayer(const PlayerEntityMemory* memoryOfPlayer,
                                                              TableSideEnumSO* firstTableSide,
                                                              TableSideEnumSO* secondTableSide) const;
    TableSideEnumSO* GetTableSideWithLesserPriorityForPlayer(const PlayerEntityMemory* memoryOfPlayer,
                                                             TableSideEnumSO* firstTableSide,
                                                             TableSideEnumSO* secondTableSide) const;

    LeadObserverSO* leadObserver = nullptr;
};
