#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Keeps a bottom-anchored screen element with what the strip at the bottom
// of the screen (the advert banner) pushes up: its object rises by a share of
// the strip's height (UI reference points) above where the scene put it,
// following the height as it changes. The table above a strip is squeezed
// rather than lifted whole, so something over the human's hand rises by less
// than the strip.
class UIInsetFollower : public engine::Component {
public:
    FloatReference insetInPoints;
    float share = 1;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;

private:
    float restY_ = 0;
    float applied_ = 0;
};
