#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class ObjectTemplate;
class TypeRegistry;
}  // namespace engine

// A blinking line of dots from the dragged tile to the drag marker. The dots
// are redrawn every `timePerUpdate` seconds, not every frame, and at each
// redraw the odd and even dots swap, so the line seems to crawl. The dots
// follow an arc about the world origin from the start to the end. Dots are
// pooled: a shorter line parks its surplus dots, a longer one takes them
// back (last parked first) before cloning new ones.
class DottedLineRenderer : public engine::Component {
public:
    engine::Vec2 StartingPosition;
    engine::Vec2 EndPosition;
    FloatReference distanceBetweenDots;  // world units
    FloatReference timePerUpdate;        // seconds
    engine::ObjectTemplate* spriteDotTemplate = nullptr;
    engine::ObjectRef spriteDotsContainerParent;
    std::vector<engine::ObjectRef> lineDotsPool;    // free, inactive
    std::vector<engine::ObjectRef> activeDotsPool;  // the line, from the start
    float currentDistance = 0;
    int ammountOfNecesaryActiveDots = 0;
    float distancePercentageBetweenDots = 1;
    float timeUntilNextUpdate = 0;
    bool turningOffPairNumbers = false;

    // Upper bound on the dots of one line, so a wild pointer position (or a
    // tiny spacing) cannot make millions of objects.
    static constexpr int kMaxDots = 512;

    void RedrawLine();

    // The point at fraction t of the arc from `from` to `to` about the origin:
    // the direction turns by t of the angle between them, the length goes
    // linearly from one length to the other.
    static engine::Vec2 Slerp(engine::Vec2 from, engine::Vec2 to, float t);

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::SceneObject* TakeDot();
    void ParkLastDot();
};
