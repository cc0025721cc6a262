/*
 * Registers the round result asset with its winning seat and winning team as fields; both are
 * plain references to assets and start as null.
 */
#include "model/RoundEndInformationContainerSO.h"

#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void RoundEndInformationContainerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<RoundEndInformationContainerSO>("RoundEndInformationContainerSO")
        .Field("roundWinnerPlayerSeat", &RoundEndInformationContainerSO::roundWinnerPlayerSeat)
        .Field("roundWinningTeam", &RoundEndInformationContainerSO::roundWinningTeam);
}
