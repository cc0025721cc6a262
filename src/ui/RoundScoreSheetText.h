#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
class UIText;
}  // namespace engine
class LocalizationManagerSO;
class RoundScoreSheetSO;

// Writes the round's score sheet on the round-end screen, one line an item,
// labels in one text and points in another beside it:
//   Pips won                18
//   Capicua (Us)           +25
//   Round total        Us +43
// A bonus is named with the team that received it when that is not the team
// that won the pips; the total names every team that received points.
class RoundScoreSheetText : public engine::Component {
public:
    RoundScoreSheetSO* scoreSheet = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    engine::UIText* labelsText = nullptr;
    engine::UIText* pointsText = nullptr;
    // The localization key of each team's name, in the sheet's team order.
    std::vector<std::string> teamNameKeys;

    void ShowSheet();

    static void Register(engine::TypeRegistry& registry);

private:
    std::string Text(const std::string& key) const;
    std::string TeamName(int team) const;
};
