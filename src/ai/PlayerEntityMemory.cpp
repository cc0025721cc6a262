#include "ai/PlayerEntityMemory.h"

PlayerEntityMemory::PlayerEntityMemory(PlayerSeatEnumSO* seat) : assignedSeatedPlayerIdentifier(seat) {}

bool PlayerEntityMemory::NumberIsWithinPrioritiesForAssignedPlayer(int number) const {
    return number == prioritiesList.getTopNumber() || number == prioritiesList.getSecondNumber();
}
