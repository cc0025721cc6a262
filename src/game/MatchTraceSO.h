#pragma once

#include <vector>

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class PlayerSeatEnumSO;

// Writes the game's events to the world's GameTrace, if it has one, as
// configuration connects them. Seats are written by their index in `seats`.
class MatchTraceSO : public engine::DataAsset {
public:
    std::vector<PlayerSeatEnumSO*> seats;
    std::vector<DominoesRuntimeSetSO*> hands;

    // {"event":"deal","round":N,"hands":[["6-6",...],...]}; counts rounds.
    void RecordDeal();

    int SeatIndex(const PlayerSeatEnumSO* seat) const;
    int Round() const { return round_; }
    void ResetRounds() { round_ = 0; }

    static void Register(engine::TypeRegistry& registry);

private:
    int round_ = 0;
};
