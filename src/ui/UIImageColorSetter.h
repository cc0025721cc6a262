#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class UIImage;
}

// Recolours an image: the configured one, or the image of its own object.
class UIImageColorSetter : public engine::Component {
public:
    ColorReference targetColor;

    void SetImageColor();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::UIImage* targetImageComponent = nullptr;
};
