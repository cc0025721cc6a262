/*
 * Answers whether a seat belongs to a team and registers the team asset.
 */
#include "model/PlayerTeamEnumSO.h"

#include "model/GameLimits.h"
#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/TypeRegistry.h"

// Compares pointers, since the seat asset itself is the identity; an empty team contains no seat.
bool PlayerTeamEnumSO::TeamMembersContainSeat(const PlayerSeatEnumSO* playerSeat) const {
    for (PlayerSeatEnumSO* member : teamMembers)
        if (member == playerSeat) return true;
    return false;
}

// kPoints holds the configured score to 0 to 100000.
void PlayerTeamEnumSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayerTeamEnumSO>("PlayerTeamEnumSO")
        .Field("teamMembers", &PlayerTeamEnumSO::teamMembers)
        .Field("teamScore", &PlayerTeamEnumSO::teamScore, kPoints);
}
