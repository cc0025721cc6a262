#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class Camera;
class SceneObject;
class TypeRegistry;
}  // namespace engine

// On wide screens (width ÷ height at least landscapeAspectRatio) brings the
// bottom and top seats nearer the line of play and lets the camera show less
// height, so that tiles are drawn larger where height is what a wide screen
// lacks; on other screens it puts the portrait values back. Objects that
// belong to a seat's place (its press zone, its turn indicator) move with
// it, by the same amount, from where the scene put them.
class LandscapeLayoutFitter : public engine::Component {
public:
    // Gives the aspect ratio; when empty, the screen's shape is used.
    engine::Camera* mainCamera = nullptr;
    float landscapeAspectRatio = 1.2f;
    Vector3Reference bottomSeatPosition;
    Vector3Reference topSeatPosition;
    float portraitBottomSeatY = 0, landscapeBottomSeatY = 0;
    float portraitTopSeatY = 0, landscapeTopSeatY = 0;
    FloatReference cameraOrthographicSize;
    float portraitOrthographicSize = 0, landscapeOrthographicSize = 0;
    std::vector<engine::SceneObject*> bottomSeatFollowers;
    std::vector<engine::SceneObject*> topSeatFollowers;

    void FitToScreenShape();

    static void Register(engine::TypeRegistry& registry);

private:
    // The followers' places as the scene put them (portrait), taken at the first fit.
    bool restTaken = false;
    std::vector<float> bottomRestY, topRestY;
};
