#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"

class PlayerSeatEnumSO;

// A team of two partners and its match score.
class PlayerTeamEnumSO : public engine::DataAsset {
public:
    std::vector<PlayerSeatEnumSO*> teamMembers;
    IntReference teamScore;

    bool TeamMembersContainSeat(const PlayerSeatEnumSO* playerSeat) const;

    static void Register(engine::TypeRegistry& registry);
};
