/*
 * Draws a line of pooled dots along an arc and makes it blink. Update counts a timer down and,
 * when it runs out, calls RedrawLine, which fits the number of active dots to the distance, places
 * them with Slerp and flips the blink phase. Dots pass between the two pools through TakeDot and
 * ParkLastDot. New end positions written from outside show at the next redraw.
 */
#include "input/DottedLineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Blueprint.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void DottedLineRenderer::Start() {
    timeUntilNextUpdate = timePerUpdate.Value();
    RedrawLine();
}

void DottedLineRenderer::Update() {
    timeUntilNextUpdate -= GetWorld().GetTime().DeltaTime();
    if (timeUntilNextUpdate > 0) return;
    timeUntilNextUpdate = timePerUpdate.Value();
    RedrawLine();
}

// ParkLastDot pops an entry even when its dot is gone, so the loop ends.
void DottedLineRenderer::OnDisable() {
    while (!activeDotsPool.empty()) ParkLastDot();
}

void DottedLineRenderer::ParkLastDot() {
    engine::ObjectRef dot = activeDotsPool.back();
    activeDotsPool.pop_back();
    if (!dot) return;  // destroyed from outside: nothing to keep
    dot->SetActive(false);
    lineDotsPool.push_back(dot);
}

// Dead handles met in the free pool are dropped on the way. On a null result RedrawLine stops
// growing the line.
engine::SceneObject* DottedLineRenderer::TakeDot() {
    while (!lineDotsPool.empty()) {
        engine::ObjectRef dot = lineDotsPool.back();
        lineDotsPool.pop_back();
        if (!dot) continue;
        dot->SetActive(true);
        return dot.Get();
    }
    if (!spriteDotTemplate) return nullptr;
    return spriteDotTemplate->Instantiate(GetWorld(), {0, 0, 0}, 0, spriteDotsContainerParent.Get());
}

void DottedLineRenderer::RedrawLine() {
    const float dx = EndPosition.x - StartingPosition.x, dy = EndPosition.y - StartingPosition.y;
    currentDistance = std::sqrt(dx * dx + dy * dy);
    // A spacing of zero or less, or a distance that is not a number, draws
    // no dots rather than dividing by nothing.
    const float spacing = distanceBetweenDots.Value();
    const float count = spacing > 0 ? std::floor(currentDistance / spacing) : 0.0f;
    // Clamped while still a float, since casting a value outside the int range is undefined. A
    // distance of 5 with spacing 2 gives 2.5, floored to 2 dots.
    const int n = std::isfinite(count) ? static_cast<int>(std::clamp(count, 0.0f, float(kMaxDots))) : 0;
    ammountOfNecesaryActiveDots = n;
    // Dot k sits at k/n, so 2 dots lie at 0 and 0.5 and the end position itself gets none. At n =
    // 0 the old step stays, unused.
    if (n >= 1) distancePercentageBetweenDots = 1.0f / static_cast<float>(n);

    while (static_cast<int>(activeDotsPool.size()) > n) ParkLastDot();
    while (static_cast<int>(activeDotsPool.size()) < n) {
        engine::SceneObject* dot = TakeDot();
        if (!dot) break;  // no template: the line stays as short as it is
        activeDotsPool.push_back(dot->Ref());
    }

    for (size_t k = 0; k < activeDotsPool.size(); ++k) {
        engine::SceneObject* dot = activeDotsPool[k].Get();
        if (!dot) continue;
        const engine::Vec2 at =
            Slerp(StartingPosition, EndPosition, static_cast<float>(k) * distancePercentageBetweenDots);
        dot->SetPosition({at.x, at.y, 0});
        if (k == 0) continue;  // the first dot always shows
        const bool odd = k % 2 == 1;
        // With the flag false the odd dots show and the even ones hide; the flip below reverses
        // that for the next redraw.
        dot->SetActive(odd != turningOffPairNumbers);
    }
    turningOffPairNumbers = !turningOffPairNumbers;
}

// From (2, 0) to (0, 4) at t = 0.5 the angle is 45 degrees and the length 3.
engine::Vec2 DottedLineRenderer::Slerp(engine::Vec2 from, engine::Vec2 to, float t) {
    const float fromLength = std::sqrt(from.x * from.x + from.y * from.y);
    const float toLength = std::sqrt(to.x * to.x + to.y * to.y);
    // No direction to turn from or to: the straight way.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const float fromAngle = std::atan2(from.y, from.x);
    float turn = std::atan2(to.y, to.x) - fromAngle;
    // The shorter way round; opposite directions turn counter-clockwise.
    constexpr float kPi = 3.14159265358979f;
    // The difference of two atan2 results can exceed half a turn: from 170 to -170 degrees it is
    // -340, which becomes 20.
    if (turn > kPi) turn -= 2 * kPi;
    if (turn <= -kPi) turn += 2 * kPi;
    const float angle = fromAngle + turn * t;
    const float length = fromLength + (toLength - fromLength) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}

void DottedLineRenderer::Register(engine::TypeRegistry& registry) {
    using Self = DottedLineRenderer;
    registry.Component<Self>("DottedLineRenderer")
        .Field("StartingPosition", &Self::StartingPosition)
        .Field("EndPosition", &Self::EndPosition)
        .Field("distanceBetweenDots", &Self::distanceBetweenDots)
        .Field("timePerUpdate", &Self::timePerUpdate)
        .Field("spriteDotTemplate", &Self::spriteDotTemplate)
        .Field("spriteDotsContainerParent", &Self::spriteDotsContainerParent);
}
