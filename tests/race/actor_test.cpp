/*
 * Checks where a rider stands, when it shows and how large its footprint is, and then how the
 * chase camera is placed, turned and zoomed. Both suite names are aliases of one fixture, so all
 * tests share the same rig and differ in the state they set up. Some let whole frames pass with
 * step or run, so that the rider, the road and the camera act together. Others call lateUpdate or
 * lateUpdateWith directly, so that the camera answers at once to values set just before. Camera
 * places are mostly compared as offsets from the rider or from where the camera stood.
 */
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using Actor = RaceRig;
using ChaseCamera = RaceRig;

TEST_F(Actor, FootprintTurnsWithYawAndShiftsWithRoll) {
    // The rectangle is left, back, width, length. At 135 degrees the box around the turned
    // footprint has half sides of (0.75 + 1.9) * 0.7071 = 1.8738. A roll of 30 moves the footprint
    // sideways by 1.125, from -0.75 to -1.875. The shift comes before the turn: at yaw 90 the same
    // 1.125 appears on the other axis, from -0.75 to 0.375.
    const Rect base{-0.75f, -1.9f, 1.5f, 3.8f};
    const struct {
        float yaw, roll;
        Rect expected;
    } cases[] = {
        {0, 0, base},
        {180, 0, base},
        {-90, 0, {-1.9f, -0.75f, 3.8f, 1.5f}},
        {135, 0, {-1.8738f, -1.8738f, 3.7477f, 3.7477f}},
        {0, 30, {-1.875f, -1.9f, 1.5f, 3.8f}},
        {90, 30, {-1.9f, 0.375f, 3.8f, 1.5f}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isNear(rider.setWidthLengthSize(base, c.yaw, c.roll).getWidthLengthSize(), c.expected, 1e-3f))
            << c.yaw << ", " << c.roll;
    }

    // The rider still holds the footprint of the last row, turned by 90 and shifted by the roll of
    // 30. With both flags set, the same two angles must give the plain base again.
    rider.mustReplaceYaw = rider.mustReplaceRoll = true;
    EXPECT_TRUE(isNear(rider.transformWidthLengthSize(90, 30).getWidthLengthSize(), base));
}

TEST_F(Actor, WaitsOutOfSightUntilTheRoadReachesIt) {
    park();
    auto& other = make<VEdevodovActor>("Other");
    other.area = road;
    other.position = {2, 0, 100.5f};
    step(2);
    EXPECT_FALSE(other.isVisible);
    // A rider that is out of sight is parked far up at a height of 99999.
    EXPECT_TRUE(isNear(other.object().position(), {0, 99999, 0}));

    // Now the depth reaches past the rider, and the distance left is 100.5 - 1 = 99.5.
    road.visibleDepth = 120;
    rider.position.z = 1;
    step(3);
    EXPECT_TRUE(other.isVisible);
    EXPECT_TRUE(isNear(other.object().position() - rider.object().position(), {2, 0, 99.5f}, 0.05f));
}

// Expected is 60 at rest, plus up to 30 for the share of the top speed, plus 30 for nitro. A share
// of 0.5 gives 75, and -3 counts by its size and is capped at a full share, so 90. The filter of 0
// lets each value arrive in a single update.
TEST_F(ChaseCamera, LensWidensWithSpeedAndNitro) {
    start();
    chaseCamera.lens.fovCameraFilter = 0;
    const struct {
        float share;
        bool nitro;
        float expected;
    } cases[] = {{0, false, 60}, {0.5f, false, 75}, {-3, false, 90}, {0, true, 90}, {1, true, 120}};
    for (const auto& c : cases) {
        rider.setSpeed(rider.maxSpeed * c.share).setNitro(c.nitro);
        chaseCamera.lateUpdate();
        EXPECT_FLOAT_EQ(game.view.cameraRenderer->fieldOfView, c.expected);
    }

    // With a top speed of zero the share would be 0 / 0, and the lens must still come out at its
    // resting 60.
    rider.setMaxSpeed({}).setSpeed({}).setNitro(false);
    chaseCamera.lateUpdate();
    EXPECT_FLOAT_EQ(game.view.cameraRenderer->fieldOfView, 60);
}

TEST_F(ChaseCamera, FollowsTheRiderAndMovesTheRoadAlong) {
    run(4);
    const Vec3 offset = chaseCamera.object().position() - rider.object().position();
    EXPECT_GT(rider.position.z, 50);
    // Exact equality is meant: the road takes over the rider's z as it is.
    EXPECT_EQ(road.position.z, rider.position.z);
    EXPECT_GT(offset.y, 0.5f);
    EXPECT_TRUE(offset.z < -1 && offset.z > -10) << offset.z;
}

TEST_F(ChaseCamera, TriesAgainWhenTheRoadWasMissingButThenRests) {
    game.enabled = false;
    chaseCamera.follow.followActorPositionFilter = 0;
    chaseCamera.position = {0, -5, -3};
    rider.position.z = 500;
    step(3);
    // Below the rider it may not be, so it is at the least height, which is still rising from 0.
    const Vec3 offset = chaseCamera.object().position() - rider.object().position();
    EXPECT_NEAR(offset.z, -3, 1e-3f);
    EXPECT_NEAR(offset.y, chaseCamera.follow.safeh_filtered, 1e-3f);

    // Three frames have settled the camera. From here on it must leave its pose alone, so a place
    // given from outside survives the next frame unchanged.
    chaseCamera.object().setPosition({1, 2, 3});
    step();
    EXPECT_TRUE(isNear(chaseCamera.object().position(), {1, 2, 3}));
}

TEST_F(ChaseCamera, SitsAboveItsHookWithTheBlurPlaneFillingTheView) {
    park();
    step(2);
    SceneObject& hook = scene().create("Hook");
    hook.setPose({4, 1, 2}, fromEuler(0, 90, 0));
    SceneObject& plane = scene().create("Blur");
    chaseCamera.cameraHook = hook;
    chaseCamera.position = {0, 0, 1};
    chaseCamera.follow.cameraHorizontalDisplacement = 0;
    chaseCamera.blur.enableCameraBlur = true;
    chaseCamera.blur.cameraBlurRenderObject = plane;
    chaseCamera.lateUpdateWith({}, {}, true, 10);

    // The hook's yaw of 90 turns the camera's own (0, 0, 1) into (1, 0, 0), so x is 4 + 1 = 5, and
    // the camera sits 1 above the hook's height of 1.
    EXPECT_TRUE(isNear(chaseCamera.object().position(), {5, 2, 2}));
    EXPECT_TRUE(isNear(chaseCamera.object().forward(), axisRight));
    // A corner of the unit plane has to land on the corner of the viewport, which is (1, 1).
    const Vec3 corner = game.view.cameraRenderer->worldToViewport(plane.transformPoint({0.5f, 0.5f, 0}));
    EXPECT_TRUE(isNear(Vec2(corner), {1, 1}, 0.01f));
}

TEST_F(ChaseCamera, PartlyHookedLiesBetweenTheTwoViewsAndShiftsWithTheLens) {
    park();
    step(2);
    const Vec3 ground = rider.object().position();
    SceneObject& hook = scene().create("Hook");
    hook.setPose(ground + Vec3(0, 6, 0), fromEuler(0, 90, 0));
    chaseCamera.cameraHook = hook;
    chaseCamera.position = {};
    chaseCamera.follow.cameraHorizontalDisplacement = 0;
    // Half the way and then half of the rest makes 0.5 + 0.25 = 0.75 of the hook's height, while
    // the rotation is halved once, from 90 to 45.
    chaseCamera.cameraHookCoeficient = 0.5f;
    chaseCamera.cameraHookFovCoeficients = {0, 8, 0};
    chaseCamera.cameraHookFovPowCoeficient = 0.5f;

    // It is drawn halfway to the hook twice. A lens narrower than at rest must not give the root of a negative number.
    for (const auto& [fieldOfView, hookHeight] : {std::pair{60.0f, 6.0f}, {75, 10}, {45, 2}}) {
        // A lens of 75 is 15 above the resting 60, a quarter of it. Its root is 0.5, and 8 * 0.5
        // lifts the hook from 6 to 10. At 45 the same 4 is taken away, which leaves 2.
        chaseCamera.lens.fovCameraFiltered = fieldOfView;
        chaseCamera.lateUpdateWith({}, {}, false, 10);
        EXPECT_TRUE(isNear(chaseCamera.object().position() - ground, {0, 0.75f * hookHeight, 0})) << fieldOfView;
        EXPECT_TRUE(isNear(chaseCamera.object().rotation(), fromEuler(0, 45, 0)));
    }
}

TEST_F(ChaseCamera, ScreenPictureFollowsTheBlurSetting) {
    auto& picture = make<RawImage>("Picture");
    step(2);
    game.display.uiRenderer = picture;
    picture.material = std::make_shared<Material>();
    game.postLook.forceLightFilter = 2;
    rider.speed = rider.maxSpeed;
    // Alpha does not simply fall as the setting grows: it is 0.1 at 0, rises to 0.25 at 0.15 and
    // sinks to 0.05 at 0.5. A negative setting leaves the picture opaque.
    for (const auto& [setting, alpha] :
         {std::pair{-1.0f, 1.0f}, {0, 0.1f}, {0.15f, 0.25f}, {0.25f, 0.125f}, {0.5f, 0.05f}}) {
        game.postLook.gfxBlur = setting;
        chaseCamera.lateUpdate();
        EXPECT_TRUE(isNear(picture.color, {2, 2, 2, alpha})) << setting;
        EXPECT_FLOAT_EQ(picture.material->vector("_LightScale").w, alpha);
    }
}

TEST_F(ChaseCamera, DriftsUpAndBackAfterTheFinish) {
    run(1);
    const SceneObject& camera = chaseCamera.object();
    const Vec3 before = camera.position();
    game.race.finished = true;
    // Ten seconds are about 18 time constants, so the drift has run out. The whole way is the
    // starting speed times the constant, for z about -7 * 0.5518 = -3.86, measured along the
    // camera's own axes.
    run(10);
    // The drift fades with a time constant of 1.5 s / e.
    EXPECT_TRUE(
        isNear(camera.inverseTransformDirection(camera.position() - before), Vec3(0, 0.5f, -7) * 0.5518f, 0.01f));
}

}  // namespace
}  // namespace velzar
