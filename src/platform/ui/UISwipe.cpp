/*
 * Follows the primary button from press to release and raises a left or right event when the
 * movement was long and level enough. Update notes at the press whether it began on the drawn
 * graphic and where, then judges the distance only at the release. A press and its release seen in
 * the same update still work, because the press is handled first.
 */
#include "platform/ui/UISwipe.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

void UISwipe::Start() {
    // A configured target is kept; if none is found either, Update accepts no press.
    if (!targetGraphic) targetGraphic = Owner().GetComponent<UIGraphic>();
}

void UISwipe::Update() {
    const Input& input = Input::Of(GetWorld());
    if (input.PrimaryButtonDown()) {
        pressed_ =
            targetGraphic && targetGraphic->IsDrawn() && targetGraphic->ScreenRect().Contains(input.PointerPosition());
        from_ = input.PointerPosition();
    }
    if (!input.PrimaryButtonUp()) {
        // Neither held nor released now means the release was missed, so the old press must not
        // count later.
        if (!input.PrimaryButtonHeld()) pressed_ = false;
        return;
    }
    if (!pressed_) return;
    // Cleared before the callbacks run, so each press is judged at one release only.
    pressed_ = false;
    const float points = UIGraphic::PixelsPerPoint(GetWorld());
    if (points <= 0) return;
    const float dx = (input.PointerPosition().x - from_.x) / points;
    const float dy = (input.PointerPosition().y - from_.y) / points;
    // With the default minimum of 60, 70 across and 40 up is refused because 70 < 80, while 80
    // across and 40 up passes.
    if (std::fabs(dx) < minimumDistance || std::fabs(dx) < 2 * std::fabs(dy)) return;
    if (dx < 0)
        onSwipedLeft.Invoke();
    else
        onSwipedRight.Invoke();
}

void UISwipe::Register(TypeRegistry& registry) {
    registry.Component<UISwipe>("UISwipe")
        .Field("targetGraphic", &UISwipe::targetGraphic)
        .Field("minimumDistance", &UISwipe::minimumDistance, Range{1, 10000})
        .Event("onSwipedLeft", &UISwipe::onSwipedLeft)
        .Event("onSwipedRight", &UISwipe::onSwipedRight);
}

}  // namespace engine
