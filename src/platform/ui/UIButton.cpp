/*
 * Turns pointer presses into button clicks. Start finds a graphic if none was set; Update then
 * decides at the press whether this button is the topmost under the pointer, remembers that in
 * pressed_, and clicks at the release. The stacking tests walk all objects of the world, so they
 * run at a press or on request, not at every update.
 */
#include "platform/ui/UIButton.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {

namespace {

// The object's first UI graphic. Both graphics there are, the image and the
// text, are told by their exact class, so a button with its image first is
// found without a cast; the buttons renewed with every round all start.
UIGraphic* FirstGraphicOf(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        Component* raw = c.get();
        const std::type_info& type = typeid(*raw);
        // Comparing addresses is only a shortcut: where it finds no match, the cast below still
        // recognises the graphic.
        if (&type == &typeid(UIImage)) return static_cast<UIImage*>(raw);
        if (&type == &typeid(UIText)) return static_cast<UIText*>(raw);
        if (auto* graphic = dynamic_cast<UIGraphic*>(raw)) return graphic;
    }
    return nullptr;
}

}  // namespace

void UIButton::Start() {
    if (!targetGraphic) targetGraphic = FirstGraphicOf(Owner());
}

bool UIButton::IsTappableAt(Vec2 point) const { return IsPressable() && targetGraphic->ScreenRect().Contains(point); }

bool UIButton::TakesPressAt(Vec2 point) const {
    if (!IsTappableAt(point)) return false;
    const int order = targetGraphic->sortingOrder;
    // Tells whether the walk has passed this button. Of two buttons with order 5, the one met
    // later wins, so the earlier one refuses the press and just one takes it.
    bool seenSelf = false;
    for (SceneObject* object : GetWorld().AllObjects()) {
        for (const auto& component : object->Components()) {
            auto* other = dynamic_cast<UIButton*>(component.get());
            if (!other) continue;
            if (other == this) {
                seenSelf = true;
                continue;
            }
            if (!other->targetGraphic || !other->IsTappableAt(point)) continue;
            // Drawn above: a higher order, or the same order created later.
            const int otherOrder = other->targetGraphic->sortingOrder;
            if (otherOrder > order || (otherOrder == order && seenSelf)) return false;
        }
    }
    return true;
}

int UIButton::TopTappableOrderAt(World& world, Vec2 point) {
    int top = std::numeric_limits<int>::min();
    for (SceneObject* object : world.AllObjects())
        for (const auto& component : object->Components())
            if (const auto* button = dynamic_cast<const UIButton*>(component.get());
                button && button->IsTappableAt(point))
                top = std::max(top, button->targetGraphic->sortingOrder);
    // With no button there this is the lowest int, which exceeds no limit a caller compares it
    // with.
    return top;
}

void UIButton::Update() {
    const Input& input = Input::Of(GetWorld());
    // Stacking is settled at the press alone; the release below asks only whether the pointer is
    // still over this button.
    if (input.PrimaryButtonDown()) pressed_ = TakesPressAt(input.PointerPosition());
    if (input.PrimaryButtonUp()) {
        const bool click = pressed_ && IsTappableAt(input.PointerPosition());
        // Cleared before the callback, which may disable or change this button.
        pressed_ = false;
        if (click) onClick.Invoke();
    } else if (!input.PrimaryButtonHeld()) {
        // Covers a release that was not reported, so an old press cannot click later.
        pressed_ = false;
    }
}

void UIButton::Register(TypeRegistry& registry) {
    registry.Component<UIButton>("UIButton")
        .Field("targetGraphic", &UIButton::targetGraphic)
        .Field("interactable", &UIButton::interactable)
        .Event("onClick", &UIButton::onClick);
}

}  // namespace engine
