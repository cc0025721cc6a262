#pragma once

#include <string>
#include <vector>

#include "platform/engine/ConfigLoader.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}

// How the match review judges: the deals weighed per decision and the points
// given away from which a move is an inaccuracy, a mistake or a blunder.
class MatchReviewSettingsSO : public engine::DataAsset {
public:
    int samples = 1024;
    float inaccuracy = 3;
    float mistake = 8;
    float blunder = 20;

    // Problems of the configured values, for the configuration check.
    std::vector<engine::ConfigError> ConfigProblems() const;

    static void Register(engine::TypeRegistry& registry);
};
