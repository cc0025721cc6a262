/*
 * Applies a colour to a text on request; the text is chosen once, at start.
 */
#include "ui/UITextColorSetter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"

void UITextColorSetter::Start() {
    // A text set by the scene is kept; otherwise the owner's is looked up, and may be missing.
    if (!targetTextComponent) targetTextComponent = Owner().GetComponent<engine::UIText>();
}

void UITextColorSetter::SetTextColor() {
    // Takes the colour's value at the moment of the call.
    if (targetTextComponent) targetTextComponent->SetColor(targetColor.Value());
}

void UITextColorSetter::Register(engine::TypeRegistry& registry) {
    using Self = UITextColorSetter;
    registry.Component<Self>("UITextColorSetter")
        .Field("targetTextComponent", &Self::targetTextComponent)
        .Field("targetColor", &Self::targetColor)
        .Operation("SetTextColor", &Self::SetTextColor);
}
