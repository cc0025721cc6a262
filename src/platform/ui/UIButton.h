#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

class TypeRegistry;
class World;

// Makes an on-screen graphic tappable: a press and a release of the primary
// pointer both inside its rectangle invoke onClick (at the release). Where
// buttons overlap, the press belongs to the one drawn on top. A graphic
// that is inactive or nearly transparent (faded out) takes no taps.
class UIButton final : public Component {
public:
    static constexpr float kMinimumAlphaForTaps = 0.1f;

    // The graphic whose rectangle is hit-tested; the UI graphic of the
    // button's own object when left unset.
    UIGraphic* targetGraphic = nullptr;
    bool interactable = true;
    CallbackList<> onClick;

    // Whether this button would take a press at `point` (screen pixels):
    // it is tappable there and no tappable button drawn above it is.
    bool TakesPressAt(Vec2 point) const;
    bool IsTappableAt(Vec2 point) const;
    // Whether it takes taps anywhere: interactable, active, its graphic shown.
    // Screens with a keyboard focus ask it of their buttons at every frame,
    // mostly while they are faded out: the opacity is read first.
    bool IsPressable() const {
        return interactable && targetGraphic && targetGraphic->GetColor().a >= kMinimumAlphaForTaps &&
               IsActiveAndEnabled() && targetGraphic->IsActiveAndEnabled();
    }
    // The highest drawing order of the buttons that would take a tap at
    // `point` (a screen's shade covers the whole screen), or the lowest int.
    static int TopTappableOrderAt(World& world, Vec2 point);
    // Forgets a press under way: the release that follows clicks nothing.
    void CancelPress() { pressed_ = false; }

    static void Register(TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;  // a press began on this button and is held
};

}  // namespace engine
