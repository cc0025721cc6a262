#pragma once

#include "ai/PlayedTilesTallyMap.h"
#include "ai/PlayerPriorityList.h"

class PlayerSeatEnumSO;

// What a computer seat remembers about one seat (itself included).
class PlayerEntityMemory {
public:
    explicit PlayerEntityMemory(PlayerSeatEnumSO* assignedSeatedPlayerIdentifier);

    // `number` is this seat's top or second number.
    bool NumberIsWithinPrioritiesForAssignedPlayer(int number) const {
        // Both compared, without a branch between them.
        const bool top = number == prioritiesList.getTopNumber();
        const bool second = number == prioritiesList.getSecondNumber();
        return top | second;
    }

    PlayerSeatEnumSO* assignedSeatedPlayerIdentifier = nullptr;
    PlayedTilesTallyMap playedTilesMap;
    PlayerPriorityList prioritiesList;
};
