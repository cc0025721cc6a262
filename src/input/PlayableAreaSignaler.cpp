/*
 * Animates a playable area as a small state machine stepped by FixedUpdate. Each phase blends
 * scale and colour from a stored base towards a target, measured from startTime; on arrival the
 * phase flips and the base and time are taken anew. The trigger handlers swap the target colours
 * without touching the phase. Exiting overrides the pulse and ends with the object destroyed.
 */
#include "input/PlayableAreaSignaler.h"

#include <algorithm>

#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Vectors this close count as equal, as the engine's vector comparison does.
bool NearlyEqual(engine::Vec3 a, engine::Vec3 b) {
    // The squared distance is compared, so the limit is a distance of 0.00001.
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

engine::Rgba Lerp(engine::Rgba a, engine::Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float PlayableAreaSignaler::Now() const { return static_cast<float>(GetWorld().GetTime().SinceStart()); }

engine::Rgba PlayableAreaSignaler::CurrentColor() const {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer ? renderer->color : baseColor;
}

void PlayableAreaSignaler::Start() {
    targetStartColor = startColor.Value();
    targetExpandedColor = expandedColor.Value();
    baseScale = Owner().LocalScale();
    baseColor = targetStartColor;
    // A renderer on the same object replaces the one set in the field; without one, the field's
    // reference stays.
    if (auto* own = Owner().GetComponent<engine::SpriteRenderer>()) spriteRenderer = engine::MakeComponentRef(own);
    startTime = Now();
}

void PlayableAreaSignaler::FixedUpdate() {
    if (Owner().Destroyed()) return;  // a second step in the frame it finished
    engine::Vec3 targetScale;
    engine::Rgba targetColor;
    if (exiting) {
        targetScale = {0, 0, 0};
        targetColor = targetStartColor;
    } else if (upScaling) {
        targetScale = maxSize.Value();
        targetColor = targetExpandedColor;
    } else {
        targetScale = minSize.Value();
        targetColor = targetStartColor;
    }

    // Runs once per exit, so the shrink starts from the size and colour the pulse had reached.
    // Were startTime reset at each step, t would stay at 0 for a positive duration and the area
    // would not shrink.
    if (exiting && !exitConfigured) {
        baseScale = Owner().LocalScale();
        baseColor = CurrentColor();
        startTime = Now();
        exitConfigured = true;
    }

    // A duration of zero or less jumps straight to the target.
    const float duration = lerpTime.Value();
    // With a duration of 0.5, a start at 2.0 and a time of 2.25, t is 0.5, and a scale going from
    // 1 to 1.2 stands at 1.1.
    const float t = duration > 0 ? std::clamp((Now() - startTime) / duration, 0.0f, 1.0f) : 1.0f;
    const engine::Vec3 scale = baseScale + (targetScale - baseScale) * t;
    Owner().SetLocalScale(scale);
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->color = Lerp(baseColor, targetColor, t);

    // Scale alone decides that a phase is over; the tolerance absorbs rounding in the blend.
    if (!NearlyEqual(scale, targetScale)) return;
    if (exiting) {
        GetWorld().Destroy(&Owner());
        return;
    }
    upScaling = !upScaling;
    baseScale = targetScale;
    // The tolerance can end a phase slightly before t reaches 1, so the next one starts from the
    // colour actually drawn, without a jump.
    baseColor = spriteRenderer ? CurrentColor() : targetColor;
    startTime = Now();
}

// The base colour and t stay as they are, so halfway through a phase the drawn colour shifts at
// once by half the difference between the old and new targets.
void PlayableAreaSignaler::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.Tag() != kMarkerTag) return;
    targetStartColor = highlightedStartColor.Value();
    targetExpandedColor = highlightedExpandedColor.Value();
}

void PlayableAreaSignaler::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.Tag() != kMarkerTag) return;
    targetStartColor = startColor.Value();
    targetExpandedColor = expandedColor.Value();
}

void PlayableAreaSignaler::Register(engine::TypeRegistry& registry) {
    using Self = PlayableAreaSignaler;
    registry.Component<Self>("PlayableAreaSignaler")
        .Field("tableSideIndicator", &Self::tableSideIndicator)
        .Field("maxSize", &Self::maxSize)
        .Field("minSize", &Self::minSize)
        .Field("startColor", &Self::startColor)
        .Field("expandedColor", &Self::expandedColor)
        .Field("highlightedStartColor", &Self::highlightedStartColor)
        .Field("highlightedExpandedColor", &Self::highlightedExpandedColor)
        .Field("lerpTime", &Self::lerpTime)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Operation("exitSignal", &Self::exitSignal);
}
