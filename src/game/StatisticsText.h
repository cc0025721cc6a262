#pragma once

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class LocalizationManagerSO;
class PlayerStatisticsSO;

// Writes the person's statistics on the UI text of its object, one localized
// "label: value" a line, then the matches won and lost against each level;
// follows them every frame while shown.
class StatisticsText : public engine::Component {
public:
    PlayerStatisticsSO* playerStatistics = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;
};
