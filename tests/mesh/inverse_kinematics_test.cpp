/*
 * Checks a solver that turns bones by random steps and keeps those that bring the tip nearer to
 * the goal. A call first judges the step of the call before and then tries a new one, so a verdict
 * shows only after a second call. Replacing the random source makes the steps predictable.
 */
#include "mesh/inverse_kinematics.hpp"

#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsAnim;

/// An arm along +z, with the goal one metre to the right of its tip.
class Kinematics : public testing::Test {
protected:
    Kinematics() {
        SceneObject& tip = scene().create("Tip", &arm);
        tip.setLocalPosition(axisForward);
        goal.setPosition({1, 0, 1});
        chain.target = goal;
        chain.reference = tip;
        chain.bones = {{.target = arm, .minEulerAngles = Vec3(-90), .maxEulerAngles = Vec3(90)}};
    }

    IKBone& bone() { return chain.bones.front(); }
    // A draw of 0.5 leaves the angles as they are, while 0 and 1 give the largest turns to either
    // side.
    void stepDrawing(float draw) {
        replaceRandom([=] { return draw; });
        applyIKChain(&chain);
    }

    SceneObject& arm = scene().create("Arm");
    SceneObject& goal = scene().create("Goal");
    IKChain chain;
};

TEST_F(Kinematics, TipFindsTheGoal) {
    // At distance 1, the length of the arm, the goal is within exact reach of the tip.
    goal.setPosition(normalized(Vec3(1, 0.5f, 1)));
    bone().rndEulerAngles = Vec3(1);
    for (int i = 0; i < 2000; ++i) applyIKChain(&chain);
    EXPECT_LT(distance(chain.reference->position(), goal.position()), 0.02f);
}

TEST_F(Kinematics, StepStandsOnlyWhenTheTipCameCloser) {
    bone().rndEulerAngles = {0, 0.5f, 0};
    // Yaw -25 takes the tip away from the goal, so the next call restores 0. The later turn to 25
    // brings it closer and stays.
    stepDrawing(0);
    EXPECT_TRUE(isNear(arm.localRotation(), fromEuler(0, -25, 0)));
    stepDrawing(0.5f);
    EXPECT_EQ(bone().eulerAngles.y, 0);
    stepDrawing(1);
    stepDrawing(0.5f);
    EXPECT_FLOAT_EQ(bone().eulerAngles.y, 25);
}

TEST_F(Kinematics, LimitsHoldAroundTheFirstPoseAndAnEqualDistanceTakesTheStepBack) {
    arm.setLocalEulerAngles({0, 0, 10});
    bone().rndEulerAngles = {0, 0, 100};
    stepDrawing(1);
    // The step is cut off at the limit of 90 and added to the first roll of 10.
    EXPECT_TRUE(isNear(arm.localRotation(), fromEuler(0, 0, 100)));
    // Rolling about z leaves the tip in place. Storing the present distance makes the comparison
    // an exact tie, which rounding could otherwise decide.
    chain.targetDist = squaredLength(goal.position() - chain.reference->position());
    stepDrawing(0.5f);
    EXPECT_TRUE(isNear(arm.localRotation(), fromEuler(0, 0, 10)));
}

TEST_F(Kinematics, MixSlidesTheBoneByACurveOfOneAngle) {
    const std::pair<IKBoneMix, Vec3> cases[] = {{IKBoneMix::PITCH_TO_Y, {0, 0.1f, 0}},
                                                {IKBoneMix::YAW_TO_Z, {0, 0, 0.2f}},
                                                {IKBoneMix::ROLL_TO_X, {0.5f, 0, 0}}};
    const LogCapture log;
    // Equal limits pin the angles whatever is drawn. The curve set below returns its input, a
    // fraction of a full turn, so 36 degrees slide the bone by 0.1, 72 by 0.2 and 180 by 0.5.
    bone().minEulerAngles = bone().maxEulerAngles = {36, 72, 180};
    bone().mix = IKBoneMix::YAW_TO_X;
    applyIKChain(&chain);
    EXPECT_TRUE(log.lines.empty()) << "there is no curve yet";

    bone().mixCurve = AnimationCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    for (const auto& [mix, position] : cases) {
        bone().mix = mix;
        applyIKChain(&chain);
        EXPECT_TRUE(isNear(arm.localPosition(), position));
    }
    // Each of the three calls logs two lines, so the last two belong to the roll.
    ASSERT_EQ(log.lines.size(), 6U);
    EXPECT_EQ(log.lines[4], "0.5");
    EXPECT_EQ(log.lines[5], "(0.5, 0.0, 0.0) 0.5");
}

TEST_F(Kinematics, MissingPartsArePassedOver) {
    EXPECT_EQ(applyIKChain(nullptr), nullptr);
    bone().target = nullptr;
    bone().eulerAngles = Vec3(5);
    applyIKChain(&chain);
    // Even without a target, the bone's angles are noted as the old ones.
    EXPECT_EQ(bone().oldEulerAngles, Vec3(5));

    chain = {.reference = arm};
    EXPECT_EQ(applyIKChain(&chain)->targetDist, largestFloat);
}

}  // namespace
}  // namespace velzar
