/*
 * Applies a colour to an image on request, with the image settled once at start.
 */
#include "ui/UIImageColorSetter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIImage.h"

void UIImageColorSetter::Start() {
    // The owner's image is only a fallback; with neither, requests do nothing.
    if (!targetImageComponent) targetImageComponent = Owner().GetComponent<engine::UIImage>();
}

void UIImageColorSetter::SetImageColor() {
    // Read at each call, so a later colour change needs another call.
    if (targetImageComponent) targetImageComponent->SetColor(targetColor.Value());
}

void UIImageColorSetter::Register(engine::TypeRegistry& registry) {
    using Self = UIImageColorSetter;
    registry.Component<Self>("UIImageColorSetter")
        .Field("targetImageComponent", &Self::targetImageComponent)
        .Field("targetColor", &Self::targetColor)
        .Operation("SetImageColor", &Self::SetImageColor);
}
