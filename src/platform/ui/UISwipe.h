#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class TypeRegistry;
class UIGraphic;

// A horizontal swipe over an on-screen graphic, by mouse or finger (the
// first touch drives the pointer): pressed inside its rectangle and let go
// at least `minimumDistance` reference points to the left or right, more
// across than up or down (twice as much), it raises onSwipedLeft or
// onSwipedRight at the release. A graphic that is not drawn takes none.
class UISwipe : public Component {
public:
    // The graphic whose rectangle a swipe starts in; the UI graphic of the
    // swipe's own object when left unset.
    UIGraphic* targetGraphic = nullptr;
    float minimumDistance = 60;
    CallbackList<> onSwipedLeft;
    CallbackList<> onSwipedRight;

    static void Register(TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
    Vec2 from_;  // where the press began, screen pixels
};

}  // namespace engine
