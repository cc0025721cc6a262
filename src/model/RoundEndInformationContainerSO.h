#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;
class PlayerTeamEnumSO;

// Who won the last round; kept from round to round.
class RoundEndInformationContainerSO : public engine::DataAsset {
public:
    PlayerSeatEnumSO* roundWinnerPlayerSeat = nullptr;
    PlayerTeamEnumSO* roundWinningTeam = nullptr;

    static void Register(engine::TypeRegistry& registry);
};
