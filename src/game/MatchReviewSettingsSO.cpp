/*
 * Turns review settings outside the accepted ranges into configuration errors and registers the
 * fields under the names the configuration uses.
 */
#include "game/MatchReviewSettingsSO.h"

#include "platform/engine/TypeRegistry.h"

std::vector<engine::ConfigError> MatchReviewSettingsSO::ConfigProblems() const {
    std::vector<engine::ConfigError> errors;
    const std::string where = "asset \"" + Id() + "\" (MatchReviewSettingsSO)";
    if (samples < 1 || samples > 100'000) errors.push_back({where, "/samples", "must be from 1 to 100000"});
    // The whole rule is negated, so a NaN, which fails every comparison, is reported too. Equal
    // neighbours pass (3, 3, 20), but inaccuracy must be above 0.
    if (!(inaccuracy > 0 && inaccuracy <= mistake && mistake <= blunder && blunder <= 1000))
        errors.push_back(
            {where, "/inaccuracy", "the thresholds must rise: 0 < inaccuracy <= mistake <= blunder <= 1000"});
    return errors;
}

void MatchReviewSettingsSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewSettingsSO;
    registry.Asset<Self>("MatchReviewSettingsSO")
        .Field("samples", &Self::samples)
        .Field("inaccuracy", &Self::inaccuracy)
        .Field("mistake", &Self::mistake)
        .Field("blunder", &Self::blunder);
}
