#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class LocalizationManagerSO;
class MatchChoicesSO;

// Shows the current value of one match choice ("opponents", "partner",
// "target" or "pace") on the UI text of its object, localized: a level as
// the text "level.<name>" (the name itself when the table has none), a pace
// as "pace.<name>", a winning score as its number. Follows the choice every
// frame while shown.
class MatchChoiceText : public engine::Component {
public:
    MatchChoicesSO* matchChoices = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    std::string choice;

    // The text for the current value.
    std::string Text() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;
};
