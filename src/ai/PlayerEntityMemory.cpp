/*
 * Binds the memory to its seat; other members keep their defaults.
 */
#include "ai/PlayerEntityMemory.h"

PlayerEntityMemory::PlayerEntityMemory(PlayerSeatEnumSO* seat) : assignedSeatedPlayerIdentifier(seat) {}
