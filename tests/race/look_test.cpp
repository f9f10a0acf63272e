// The rider's pose and the camera presets.
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using Action = EnumActionType;
using Condition = EnumConditionType;

// Members are initialised before the constructor's body runs, so the rules can already refer to
// the objects declared below it. The head's height tells the sources apart: 1 upright, 2 leaning,
// 3 fallen, with the body starting at 0.
class Pose : public RaceRig {
protected:
    /// A hierarchy with one bone, at that height.
    static SceneObject& makePose(float height) {
        SceneObject& root = scene().create("Pose");
        scene().create("Head", &root).setLocalPosition({0, height, 0});
        return root;
    }

    Pose() {
        game.pose.animationMixTarget = body;
        game.pose.animationMixSources = {upright, leaning, fallen, leaning};
        game.pose.animations = {
            {Condition::rollAngleMoreThan, 15, false, Action::mixSceneObject, leaning},
            {Condition::ifAny, 0, false, Action::halt},
            {Condition::ifNone, 0, false, Action::mixSceneObject, upright},
            {Condition::speedSlowerThan, 45, true, Action::activateSceneObject, streaks},
            {Condition::label, 1, false, Action::label, fallen},
        };
    }

    float headHeight() const { return body.findChild("Head")->localPosition().y; }

    SceneObject& body = makePose(0);
    SceneObject& upright = makePose(1);
    SceneObject& leaning = makePose(2);
    SceneObject& fallen = makePose(3);
    SceneObject& streaks = scene().create("Streaks");
};

TEST_F(Pose, RulesPickASourceAndSwitchObjects) {
    // A roll of 20 meets the first rule, and halt then keeps the speed rule from being reached, so
    // the streaks of the row before must go out. The flag true reverses the speed rule: 10 is
    // below 45 and leaves them off, 50 switches them on. Leaning is listed at 1 and 3, and the
    // later index is reported.
    const struct {
        float roll, speed;
        int source;
        bool streaks;
    } cases[] = {{0, 10, 0, false}, {0, 50, 0, true}, {20, 50, 3, false}};
    for (const auto& row : cases) {
        rider.rotation.z = row.roll;
        rider.speed.z = row.speed;
        game.evaluateAnimation(0);
        EXPECT_EQ(game.pose.animationMixSourceIndex, row.source) << row.roll << " " << row.speed;
        EXPECT_EQ(streaks.activeSelf(), row.streaks) << row.roll << " " << row.speed;
    }
}

TEST_F(Pose, LabelSuspendsTheRulesForExactlyItsTime) {
    EXPECT_FALSE(game.performAnimation(7));
    ASSERT_TRUE(game.performAnimation(1));
    const auto frame = [&] {
        game.evaluateAnimation(0);
        game.applyAnimation(0, 0.25f);
    };
    frame();
    frame();
    EXPECT_EQ(headHeight(), 0) << "it eases on every third frame";
    frame();
    EXPECT_FLOAT_EQ(headHeight(), 3);
    // The label's time runs out within these frames, so the rules decide again and a roll of 0
    // brings back upright at height 1.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FLOAT_EQ(headHeight(), 1);
}

TEST_F(Pose, ChangeOfPoseIsEasedAtFullRateOnALowPreset) {
    // Six calls do not reach a regular turn of 1000, so the head can only move because the pose
    // changed at time 1. That still has effect at 1.1 and is over at 1.4.
    game.pose.animationsUpdateNthUpdates = 1000;
    game.evaluateAnimation(1);
    for (int i = 0; i < 3; ++i) game.applyAnimation(1.1f, 0.01f);
    const float eased = headHeight();
    EXPECT_GT(eased, 0);
    for (int i = 0; i < 3; ++i) game.applyAnimation(1.4f, 0.01f);
    EXPECT_EQ(headHeight(), eased);
}

using View = RaceRig;

TEST_F(View, KeyCyclesThePresetsBothWays) {
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        // Shift is not released, so it covers the last round too: 1 steps back to 0 and then wraps
        // to 3.
        if (i == 4) send(KeyEvent{Key::LeftShift, true});
        press(Key::C);
        seen.push_back(game.view.cameraPreset);
    }
    EXPECT_EQ(seen, (std::vector{2, 3, 0, 1, 0, 3}));
}

TEST_F(View, PresetsPlaceTheCameraBehindOrOnTheHook) {
    game.view.cameraHook = scene().create("Hook");
    game.view.revCounter = scene().create("Needle");
    rider.position.x = 2;
    const struct {
        int preset;
        Vec3 position;
    } cases[] = {{0, {-0.2f, 2, -3}},        {1, {-0.2f, 1.2f, -2}}, {2, {0, 1.25f, 0.27f}},
                 {7, {1.55f, 0.65f, -4.5f}}, {9, {-0.2f, 1.2f, -2}}, {-1, {-0.2f, 1.2f, -2}}};
    // The numbers 9 and -1 give the same place as preset 1. The row after preset 2 shows that the
    // hook is let go and the rev counter hidden again.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.preset);
        game.performCameraChange(row.preset, false, 0);
        game.updateCamera(chaseCamera);
        EXPECT_TRUE(isNear(chaseCamera.position, row.position));
        EXPECT_EQ(static_cast<bool>(chaseCamera.cameraHook), row.preset == 2);
        EXPECT_EQ(game.view.revCounter->activeSelf(), row.preset == 2);
    }
}

TEST_F(View, IntroRunChangesTheViewButNotThePlayersChoice) {
    enableIntros();
    ASSERT_TRUE(runUntil([&] { return rider.position.z > 12; }, 5));
    EXPECT_EQ(game.view.cameraOffset.x, 1.75f);
    EXPECT_EQ(game.view.cameraPreset, 1);
}

}  // namespace
}  // namespace velzar
