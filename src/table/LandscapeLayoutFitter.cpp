/*
 * Chooses between two sets of layout values by the aspect ratio and writes the chosen seat heights
 * and camera size into shared references. The scene objects tied to each seat are then shifted by
 * that seat's distance from its portrait height. The followers' starting heights are recorded
 * once, before anything is moved, and every later fit is worked out from them.
 */
#include "table/LandscapeLayoutFitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

// Reads the whole vector and writes it back, so x and z keep their values.
void SetY(Vector3Reference& reference, float y) {
    engine::Vec3 p = reference.Value();
    p.y = y;
    reference.SetValue(p);
}

// Sets the height from the recorded one, not the current one, so repeated fits do not add up.
// Objects appended to the list after the first fit have no recorded height and stay where they
// are.
void Follow(const std::vector<engine::SceneObject*>& objects, const std::vector<float>& restY, float offset) {
    for (size_t i = 0; i < objects.size() && i < restY.size(); ++i) {
        if (!objects[i]) continue;
        engine::Vec3 p = objects[i]->Position();
        p.y = restY[i] + offset;
        objects[i]->SetPosition(p);
    }
}

}  // namespace

void LandscapeLayoutFitter::FitToScreenShape() {
    // The first fit finds the followers where the scene put them.
    if (!restTaken) {
        // A null follower still gets an entry, 0, so that both lists keep matching indexes.
        restTaken = true;
        for (engine::SceneObject* o : bottomSeatFollowers) bottomRestY.push_back(o ? o->Position().y : 0);
        for (engine::SceneObject* o : topSeatFollowers) topRestY.push_back(o ? o->Position().y : 0);
    }
    const float aspect = mainCamera ? mainCamera->Aspect() : engine::Screen::Of(GetWorld()).Aspect();
    // A ratio exactly equal to the limit counts as landscape.
    const bool landscape = aspect >= landscapeAspectRatio;
    const float bottom = landscape ? landscapeBottomSeatY : portraitBottomSeatY;
    const float top = landscape ? landscapeTopSeatY : portraitTopSeatY;
    SetY(bottomSeatPosition, bottom);
    SetY(topSeatPosition, top);
    cameraOrthographicSize.SetValue(landscape ? landscapeOrthographicSize : portraitOrthographicSize);
    // With a portrait seat at -4 and a landscape seat at -3 the offset is 1, so a follower
    // recorded at -5 goes to -4. In portrait the offset is 0, which returns it to -5.
    Follow(bottomSeatFollowers, bottomRestY, bottom - portraitBottomSeatY);
    Follow(topSeatFollowers, topRestY, top - portraitTopSeatY);
}

void LandscapeLayoutFitter::Register(engine::TypeRegistry& registry) {
    using Self = LandscapeLayoutFitter;
    registry.Component<Self>("LandscapeLayoutFitter")
        .Field("mainCamera", &Self::mainCamera)
        .Field("landscapeAspectRatio", &Self::landscapeAspectRatio)
        .Field("bottomSeatPosition", &Self::bottomSeatPosition)
        .Field("topSeatPosition", &Self::topSeatPosition)
        .Field("portraitBottomSeatY", &Self::portraitBottomSeatY)
        .Field("landscapeBottomSeatY", &Self::landscapeBottomSeatY)
        .Field("portraitTopSeatY", &Self::portraitTopSeatY)
        .Field("landscapeTopSeatY", &Self::landscapeTopSeatY)
        .Field("cameraOrthographicSize", &Self::cameraOrthographicSize)
        .Field("portraitOrthographicSize", &Self::portraitOrthographicSize)
        .Field("landscapeOrthographicSize", &Self::landscapeOrthographicSize)
        .Field("bottomSeatFollowers", &Self::bottomSeatFollowers)
        .Field("topSeatFollowers", &Self::topSeatFollowers)
        .Operation("FitToScreenShape", &Self::FitToScreenShape);
}
