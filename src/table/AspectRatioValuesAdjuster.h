#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class Camera;
class SceneObject;
class TypeRegistry;
}  // namespace engine

// Fits the layout to the screen's shape (width ÷ height): the spacing of
// hand tiles, the length of the line of play's horizontal runs, the width of
// the table's side decorations and the horizontal places of the side hands
// and their indicators. Values follow the straight line through the standard
// (9 : 16) and the tallest (9 : 21) shapes, extended beyond them, except the
// hand spacing, which never exceeds its standard value, and the horizontal
// runs, which take one of two lengths.
class AspectRatioValuesAdjuster : public engine::Component {
public:
    // Gives the aspect ratio; when empty, the screen's shape is used.
    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* TableVisualSidesTransform = nullptr;
    Vector3Reference rightSideHandPosition;
    Vector3Reference leftSideHandPosition;
    engine::SceneObject* rightSideTeamIndicatorTransform = nullptr;
    engine::SceneObject* leftSideTeamIndicatorTransform = nullptr;
    engine::SceneObject* rightSideTurnIndicatorTransform = nullptr;
    engine::SceneObject* leftSideTurnIndicatorTransform = nullptr;
    FloatReference TilesInHandSpacing;
    FloatReference TableMaxHorizontalLength;
    float standardAspectRatioValue = 0.5625f;
    float extremeAspectRatioValue = 0.42857143f;
    // Shapes narrower than this are laid out as this one (0: no limit): where
    // the camera keeps its width on taller screens, extending the line would
    // crowd the hands into overlapping.
    float narrowestFittedAspectRatio = 0;

    // Transforms left empty are skipped.
    void AdjustScalesAndPositionsForAspectRatio();

    float GetAdjustedSpacingBetweenTilesInHandValueForAspectRatioValue(float targetAspectRatio) const;
    float GetAdjustedMaxTableHorizontalLengthForAspectRatioValue(float targetAspectRatio) const;
    float GetAdjustedScaleForVisualTableSidesForAspectRatioValue(float targetAspectRatio) const;
    float GetAdjustedHandPositionForAspectRatioValue(float targetAspectRatio, bool isRightSide = true) const;
    float GetAdjustedTeamIndicatorPositionForAspectRatioValue(float targetAspectRatio, bool isRightSide = true) const;
    float GetAdjustedTurnIndicatorPositionForAspectRatioValue(float targetAspectRatio, bool isRightSide = true) const;

    // The line through (standard, value for standard) and (extreme, value
    // for extreme), at the target ratio; not limited to the two shapes.
    static float calculateLinearCorrespondingValueForAspectRatios(float valueForStandardAspectRatio,
                                                                  float valueForExtremeAspectRatio,
                                                                  float standardAspectRatio, float extremeAspectRatio,
                                                                  float targetAspectRatioValue);

    static void Register(engine::TypeRegistry& registry);

private:
    float Linear(float atStandard, float atExtreme, float target) const {
        return calculateLinearCorrespondingValueForAspectRatios(atStandard, atExtreme, standardAspectRatioValue,
                                                                extremeAspectRatioValue, target);
    }
    float CurrentAspectRatio() const;
};
