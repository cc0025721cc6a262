#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/OutsidePlayer.h"

namespace engine {
class World;
}
class ExecTurnPlayStrategySO;
class MatchTraceSO;
class TurnPlayStrategySO;

// The seats of one world that programs outside the game play: one process
// per seat (partners share nothing), and the informational lines they get. Programs start on the first Start and
// run until this object goes.
class OutsideSeats {
public:
    // Null with `errors` filled when a name is malformed or the configuration
    // lacks the seats' players; null with no error when no team is outside.
    // A person at `humanSeat` (if any) is given no program.
    static std::unique_ptr<OutsideSeats> Create(engine::World& world, const std::array<std::string, 2>& teamNames,
                                                int timeoutMs, std::vector<std::string>& errors, int humanSeat = -1);
    ~OutsideSeats();

    // Starts every program not yet running; false with `error` on the first
    // that cannot be started.
    bool Start(std::string& error);
    // The player of `seat` (0..3) when a program plays it, else null.
    TurnPlayStrategySO* SeatPlayer(int seat) const;
    OutsidePlayer* Player(int seat) const { return players_[static_cast<size_t>(seat)].get(); }

    // The first program that exited or stopped reading, described; empty if none.
    std::string Failure() const;
    OutsideFaultCounts Faults() const;

private:
    OutsideSeats() = default;

    MatchTraceSO* trace_ = nullptr;
    int listener_ = 0;
    std::array<std::unique_ptr<OutsidePlayer>, 4> players_;
    std::array<ExecTurnPlayStrategySO*, 4> strategies_{};
};
