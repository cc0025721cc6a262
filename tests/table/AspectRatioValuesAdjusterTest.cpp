/*
 * Checks how the table's layout values follow the screen's aspect ratio. Each case sets a screen
 * size, wires an adjuster by hand to a camera, a sides object and four indicators, calls the
 * adjustment directly and compares the results; no frame is stepped. A separate test checks the
 * linear formula with plain numbers.
 */
#include "table/AspectRatioValuesAdjuster.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/TestWorld.h"

namespace {

// A screen shape and the values expected for it. The hand and indicator numbers are x positions on
// the right side; the left side is expected at the same distance with the sign turned.
struct FittingCase {
    const char* name;
    int width, height;  // screen pixels: the aspect ratio is width / height
    float spacing, horizontalLength, sidesScale, hand, teamIndicator, turnIndicator;
};

// Cases print as their name in test listings.
void PrintTo(const FittingCase& c, std::ostream* os) { *os << c.name; }

class AspectRatioValuesAdjusterFitting : public testing::TestWithParam<FittingCase> {};

}  // namespace

TEST_P(AspectRatioValuesAdjusterFitting, FitsTheLayoutToTheScreenShape) {
    const FittingCase& c = GetParam();
    auto world = MakeTestWorld({});
    engine::Screen::Of(*world).SetSize(c.width, c.height);
    engine::SceneObject* cameraObject = world->CreateObject("Camera");
    auto* adjuster = cameraObject->AddComponent<AspectRatioValuesAdjuster>();
    adjuster->mainCamera = cameraObject->AddComponent<engine::Camera>();
    engine::SceneObject* sides = world->CreateObject("Sides");
    // Three different numbers, so that a change to y or z, or a uniform scale, would show: the
    // fitting may touch x alone.
    sides->SetLocalScale({1, 2, 3});
    adjuster->TableVisualSidesTransform = sides;
    adjuster->rightSideHandPosition = Vector3Reference(engine::Vec3{0, 1, 2});
    adjuster->leftSideHandPosition = Vector3Reference(engine::Vec3{0, -1, -2});
    engine::SceneObject* indicators[4];
    for (int i = 0; i < 4; ++i) {
        indicators[i] = world->CreateObject("Indicator" + std::to_string(i));
        // x starts at 9, which no case expects, so an indicator the adjuster skips fails the test.
        // y differs per indicator and must survive.
        indicators[i]->SetPosition({9, static_cast<float>(i), 0.5f});
    }
    adjuster->rightSideTeamIndicatorTransform = indicators[0];
    adjuster->leftSideTeamIndicatorTransform = indicators[1];
    adjuster->rightSideTurnIndicatorTransform = indicators[2];
    adjuster->leftSideTurnIndicatorTransform = indicators[3];

    adjuster->AdjustScalesAndPositionsForAspectRatio();

    // Wide enough for the rounded numbers in the cases. It also hides the difference between the
    // last two cases (hand 4.1851 against 4.1845), so only the horizontal length tells those
    // apart.
    constexpr float kTolerance = 2e-3f;
    EXPECT_NEAR(adjuster->TilesInHandSpacing.Value(), c.spacing, kTolerance);
    EXPECT_FLOAT_EQ(adjuster->TableMaxHorizontalLength.Value(), c.horizontalLength);
    EXPECT_NEAR(sides->LocalScale().x, c.sidesScale, kTolerance);
    EXPECT_EQ(sides->LocalScale().y, 2);
    EXPECT_EQ(sides->LocalScale().z, 3);
    EXPECT_NEAR(adjuster->rightSideHandPosition.Value().x, c.hand, kTolerance);
    EXPECT_NEAR(adjuster->leftSideHandPosition.Value().x, -c.hand, kTolerance);
    EXPECT_EQ(adjuster->rightSideHandPosition.Value().y, 1);
    EXPECT_EQ(adjuster->leftSideHandPosition.Value().z, -2);
    // Same order as the indicators array: right team, left team, right turn, left turn.
    const float expectedX[4] = {c.teamIndicator, -c.teamIndicator, c.turnIndicator, -c.turnIndicator};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(indicators[i]->Position().x, expectedX[i], kTolerance) << i;
        EXPECT_EQ(indicators[i]->Position().y, static_cast<float>(i));
    }
}

// Most values lie on a line through Tallest (900/2100 = 0.4286) and Standard (540/960 = 0.5625).
// Wide, at 0.75, is 2.4 times as far from Tallest as Standard is, so its hand is 3.4 + 2.4 * 0.8 =
// 5.32, while spacing would reach 1.28 and is held at 1. The horizontal length does not slide but
// switches: 2.75 at 0.56, 2.5 at 0.5599.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AspectRatioValuesAdjusterFitting,
    testing::Values(FittingCase{"Standard", 540, 960, 1.0f, 2.75f, 0.515f, 4.2f, 3.5f, 3.5f},
                    FittingCase{"Tallest", 900, 2100, 0.8f, 2.5f, 0.4f, 3.4f, 2.75f, 2.75f},
                    // Wider than standard extends the lines; the spacing stays capped.
                    FittingCase{"Wide", 750, 1000, 1.0f, 2.75f, 0.676f, 5.32f, 4.55f, 4.55f},
                    FittingCase{"HundredthsAtTheStandard", 560, 1000, 0.9963f, 2.75f, 0.5129f, 4.1851f, 3.486f, 3.486f},
                    FittingCase{"JustNarrower", 5599, 10000, 0.9961f, 2.5f, 0.5128f, 4.1845f, 3.4854f, 3.4854f}),
    [](const testing::TestParamInfo<FittingCase>& param) { return std::string(param.param.name); });

// The line gives 1 at ratio 0.5 and 0 at ratio 0.25, so it climbs 4 per unit: ratio 1 gives 3 and
// ratio 0 gives -1. Holding a value in range, as with the spacing, is therefore left to the
// caller.
TEST(AspectRatioValuesAdjuster, LinearCorrespondenceIsNotLimited) {
    EXPECT_FLOAT_EQ(AspectRatioValuesAdjuster::calculateLinearCorrespondingValueForAspectRatios(1, 0, 0.5f, 0.25f, 1),
                    3);
    EXPECT_FLOAT_EQ(AspectRatioValuesAdjuster::calculateLinearCorrespondingValueForAspectRatios(1, 0, 0.5f, 0.25f, 0),
                    -1);
}
