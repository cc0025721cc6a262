#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class UIText;
}

// Recolours a text: the configured one, or the text of its own object.
class UITextColorSetter : public engine::Component {
public:
    ColorReference targetColor;

    void SetTextColor();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::UIText* targetTextComponent = nullptr;
};
