#pragma once

#include <vector>

#include "platform/engine/ConfigLoader.h"

namespace engine {
class World;
}

// What the loader cannot see in the computer players' configuration: the
// references each memory, analyser, brain, strategy, decision and action
// needs, transitions that name a decision and both targets, brains with the
// two open ends, and remain markers that are not real states. Each error
// names the asset and the field.
std::vector<engine::ConfigError> CheckComputerPlayers(const engine::World& world);
