#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine
class TableSideEnumSO;

// One playable area at an open end during a drag: it pulses between
// `minSize` and `maxSize` (and the start and expanded colours), each half
// taking `lerpTime` seconds, lights up in its highlighted colours while the
// drag marker ("InputMarker") is over it, and once told to exit shrinks to
// nothing and destroys itself. Animated on the physics step. A release over
// it plays on `tableSideIndicator`.
class PlayableAreaSignaler final : public engine::Component {
public:
    static constexpr const char* kMarkerTag = "InputMarker";

    TableSideEnumSO* tableSideIndicator = nullptr;
    Vector3Reference maxSize;
    Vector3Reference minSize;
    ColorReference startColor;
    ColorReference expandedColor;
    ColorReference highlightedStartColor;
    ColorReference highlightedExpandedColor;
    FloatReference lerpTime;
    engine::ComponentRef<engine::SpriteRenderer> spriteRenderer;
    bool upScaling = true;
    bool exiting = false;
    bool exitConfigured = false;
    engine::Vec3 baseScale;
    engine::Rgba baseColor;
    float startTime = 0;
    engine::Rgba targetStartColor;
    engine::Rgba targetExpandedColor;

    void exitSignal() { exiting = true; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    float Now() const;
    engine::Rgba CurrentColor() const;
};
