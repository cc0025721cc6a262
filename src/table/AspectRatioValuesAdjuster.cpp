/*
 * Derives layout numbers from one aspect ratio and writes them to shared references and scene
 * objects. The ratio comes from the camera or screen, is raised to the narrowest fitted shape if
 * needed, and then feeds every getter, so all parts agree on the same shape. Most getters
 * interpolate between a value for the standard shape and one for the extreme shape; table length
 * is a two-way choice. The getters change nothing, so they can be called for any ratio without
 * moving the layout.
 */
#include "table/AspectRatioValuesAdjuster.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

// Changes x alone by reading the whole scale and writing it back, which keeps y and z as the scene
// set them.
void SetLocalScaleX(engine::SceneObject* object, float x) {
    if (!object) return;
    engine::Vec3 s = object->LocalScale();
    s.x = x;
    object->SetLocalScale(s);
}

// Works on the world position, so the indicators land at the given x wherever their parents are.
void SetWorldX(engine::SceneObject* object, float x) {
    if (!object) return;
    engine::Vec3 p = object->Position();
    p.x = x;
    object->SetPosition(p);
}

// The side hands are placed through shared position variables, not scene objects; y and z are kept
// here too.
void SetX(Vector3Reference& reference, float x) {
    engine::Vec3 p = reference.Value();
    p.x = x;
    reference.SetValue(p);
}

}  // namespace

float AspectRatioValuesAdjuster::calculateLinearCorrespondingValueForAspectRatios(float valueForStandardAspectRatio,
                                                                                  float valueForExtremeAspectRatio,
                                                                                  float standardAspectRatio,
                                                                                  float extremeAspectRatio,
                                                                                  float targetAspectRatioValue) {
    // Equal ratios give no line and would divide by zero, so the standard value is used for every
    // target.
    if (extremeAspectRatio == standardAspectRatio) return valueForStandardAspectRatio;
    // For the hand position, 4.2 at 0.5625 and 3.4 at 0.42857 give a slope of about 5.97; a target
    // of 0.5 is 0.0625 below standard, so the result is 4.2 - 0.373, about 3.83.
    return valueForStandardAspectRatio + (valueForExtremeAspectRatio - valueForStandardAspectRatio) /
                                             (extremeAspectRatio - standardAspectRatio) *
                                             (targetAspectRatioValue - standardAspectRatio);
}

// The line rises with the ratio: 0.5 gives about 0.91, while 0.75 would give 1.28 and is capped at
// 1.
float AspectRatioValuesAdjuster::GetAdjustedSpacingBetweenTilesInHandValueForAspectRatioValue(
    float targetAspectRatio) const {
    return std::min(Linear(1.0f, 0.8f, targetAspectRatio), 1.0f);
}

float AspectRatioValuesAdjuster::GetAdjustedMaxTableHorizontalLengthForAspectRatioValue(float targetAspectRatio) const {
    // Compared in hundredths, so a shape a hair narrower than the standard
    // one (0.56 against 0.5625) still gets the long runs.
    const bool standardOrWider =
        std::floor(targetAspectRatio * 100.0f) >= std::floor(standardAspectRatioValue * 100.0f);
    // A step, not a line: 0.5625 and 0.56 both floor to 56 and give 2.75, while 0.5 floors to 50
    // and gives 2.5.
    return standardOrWider ? 2.75f : 2.5f;
}

// Not capped, so shapes wider than the standard get a scale above 0.515; a ratio of 0.5 gives
// about 0.461.
float AspectRatioValuesAdjuster::GetAdjustedScaleForVisualTableSidesForAspectRatioValue(float targetAspectRatio) const {
    return Linear(0.515f, 0.4f, targetAspectRatio);
}

// The two sides mirror each other around x = 0, so one line serves both and only the sign differs.
float AspectRatioValuesAdjuster::GetAdjustedHandPositionForAspectRatioValue(float targetAspectRatio,
                                                                            bool isRightSide) const {
    const float x = Linear(4.2f, 3.4f, targetAspectRatio);
    return isRightSide ? x : -x;
}

// At a ratio of 0.5 this gives 3.15 on the right and -3.15 on the left.
float AspectRatioValuesAdjuster::GetAdjustedTeamIndicatorPositionForAspectRatioValue(float targetAspectRatio,
                                                                                     bool isRightSide) const {
    const float x = Linear(3.5f, 2.75f, targetAspectRatio);
    return isRightSide ? x : -x;
}

// Uses the same end values as the team indicator but holds its own copy, so changing one leaves
// the other where it is.
float AspectRatioValuesAdjuster::GetAdjustedTurnIndicatorPositionForAspectRatioValue(float targetAspectRatio,
                                                                                     bool isRightSide) const {
    const float x = Linear(3.5f, 2.75f, targetAspectRatio);
    return isRightSide ? x : -x;
}

float AspectRatioValuesAdjuster::CurrentAspectRatio() const {
    return mainCamera ? mainCamera->Aspect() : engine::Screen::Of(GetWorld()).Aspect();
}

void AspectRatioValuesAdjuster::AdjustScalesAndPositionsForAspectRatio() {
    const float a = std::max(CurrentAspectRatio(), narrowestFittedAspectRatio);
    TilesInHandSpacing.SetValue(GetAdjustedSpacingBetweenTilesInHandValueForAspectRatioValue(a));
    TableMaxHorizontalLength.SetValue(GetAdjustedMaxTableHorizontalLengthForAspectRatioValue(a));
    SetLocalScaleX(TableVisualSidesTransform, GetAdjustedScaleForVisualTableSidesForAspectRatioValue(a));
    SetX(rightSideHandPosition, GetAdjustedHandPositionForAspectRatioValue(a, true));
    SetX(leftSideHandPosition, GetAdjustedHandPositionForAspectRatioValue(a, false));
    SetWorldX(rightSideTeamIndicatorTransform, GetAdjustedTeamIndicatorPositionForAspectRatioValue(a, true));
    SetWorldX(leftSideTeamIndicatorTransform, GetAdjustedTeamIndicatorPositionForAspectRatioValue(a, false));
    SetWorldX(rightSideTurnIndicatorTransform, GetAdjustedTurnIndicatorPositionForAspectRatioValue(a, true));
    SetWorldX(leftSideTurnIndicatorTransform, GetAdjustedTurnIndicatorPositionForAspectRatioValue(a, false));
}

void AspectRatioValuesAdjuster::Register(engine::TypeRegistry& registry) {
    using Self = AspectRatioValuesAdjuster;
    registry.Component<Self>("AspectRatioValuesAdjuster")
        .Field("mainCamera", &Self::mainCamera)
        .Field("TableVisualSidesTransform", &Self::TableVisualSidesTransform)
        .Field("rightSideHandPosition", &Self::rightSideHandPosition)
        .Field("leftSideHandPosition", &Self::leftSideHandPosition)
        .Field("rightSideTeamIndicatorTransform", &Self::rightSideTeamIndicatorTransform)
        .Field("leftSideTeamIndicatorTransform", &Self::leftSideTeamIndicatorTransform)
        .Field("rightSideTurnIndicatorTransform", &Self::rightSideTurnIndicatorTransform)
        .Field("leftSideTurnIndicatorTransform", &Self::leftSideTurnIndicatorTransform)
        .Field("TilesInHandSpacing", &Self::TilesInHandSpacing)
        .Field("TableMaxHorizontalLength", &Self::TableMaxHorizontalLength)
        .Field("standardAspectRatioValue", &Self::standardAspectRatioValue)
        .Field("extremeAspectRatioValue", &Self::extremeAspectRatioValue)
        .Field("narrowestFittedAspectRatio", &Self::narrowestFittedAspectRatio)
        .Operation("AdjustScalesAndPositionsForAspectRatio", &Self::AdjustScalesAndPositionsForAspectRatio);
}
