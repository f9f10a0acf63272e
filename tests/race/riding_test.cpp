// Speed, the motion models, the road's limits and crashes.
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using Model = EnumBehaviourType;

class Riding : public RaceRig {
protected:
    /// Restarts at that speed and place, without jitter.
    void rideFrom(Model model, float speed, float x = 0, float heading = 0) {
        // The first step makes sure the engine has started, and the second lets the restart take
        // hold. The values are set only afterwards because the restart clears such state, the
        // heading among it.
        step();
        game.performRestart();
        step();
        game.motion.behaviour = model;
        game.motion.horizontalVibration = 0;
        game.motion.horizontalAngle = heading;
        game.drive.horizontalFiltered = 0;
        game.drive.verticalFiltered = speed;
        rider.position.x = x;
        rider.rotation = {};
    }
};

TEST_F(Riding, SpeedBuildsUpAndFallsOffTheTarmacAndUnderBraking) {
    run(14);
    // The formula comes to about 55.85, so the top speed of 59.8 is not yet reached after 14
    // seconds.
    EXPECT_NEAR(game.getInputZ(), 59.8f * (1 - std::exp(-2.71828f)), 0.1f);

    // The tarmac runs from -5 to 5, and 5 itself counts as outside. There the bike settles near a
    // quarter of its top speed, 14.95.
    rideFrom(Model::modified, 59.8f, 5);
    run(25);
    EXPECT_TRUE(game.drive.outOfTarmac) << "the edge itself is no tarmac";
    EXPECT_NEAR(game.getInputZ(), 59.8f * 0.25f, 0.5f);

    rideFrom(Model::modified, 59.8f);
    send(NamedAxisEvent{"Vertical", -1});
    run(1);
    EXPECT_TRUE(game.drive.isBraking);
    EXPECT_NEAR(game.getInputZ(), 12.8f, 0.3f);
    run(5);
    EXPECT_NEAR(game.getInputZ(), -2.2f, 0.2f) << "walking backwards";
}

TEST_F(Riding, EveryModelLeansAndMovesTheWayItIsSteered) {
    for (const Model model : {Model::original, Model::modified, Model::pure3D, Model::centered3D}) {
        SCOPED_TRACE(static_cast<int>(model));
        rideFrom(model, 30);
        send(NamedAxisEvent{"Horizontal", 1});
        run(0.5f);
        EXPECT_GT(rider.position.x, 0.15f);
        EXPECT_GT(rider.rotation.y, 1);
        EXPECT_LT(rider.rotation.z, 0);
        EXPECT_TRUE(isNear(rider.object().position(), rider.position, 0.01f));
        // The axis keeps its value until another event changes it, so without this the next model
        // would begin already steered.
        send(NamedAxisEvent{"Horizontal", 0});
    }
}

TEST_F(Riding, OnlyTheArcadeModelReturnsToTheRoadsHeading) {
    rideFrom(Model::pure3D, 10, 0, 5);
    run(2);
    EXPECT_EQ(game.motion.horizontalAngle, 5);
    game.performRestart();
    EXPECT_EQ(game.motion.horizontalAngle, 0);

    rideFrom(Model::centered3D, 10, 0, 5);
    run(2);
    EXPECT_NEAR(game.motion.horizontalAngle, 0, 1);
}

TEST_F(Riding, BendThrowsTheBikeOutwardButNotTheIntroDriver) {
    // Every slide of the rig's road uses this first definition, so the whole road bends.
    road.designDefinitions.front()->rotation.y = 0.9f;
    game.motion.eulerMultiplier = 0.65f;
    rideFrom(Model::centered3D, 50);
    run(0.7f);
    EXPECT_LT(rider.position.x, -2);

    rideFrom(Model::centered3D, 45);
    game.race.intro = true;
    game.nitro.nitrOFF = true;
    // Here a false result is the success: the condition is looked at around each frame for 15
    // seconds, so even a short trip off the tarmac fails the test.
    EXPECT_FALSE(runUntil([&] { return game.drive.outOfTarmac; }, 15)) << rider.position.x;
}

TEST_F(Riding, LimitsHoldOrCrashTheBikeByModelAndSpeed) {
    // The road's limits are at -7 and 7. From the same place and heading, pure3D holds the bike at
    // a speed of 28 and crashes it at 32; beyond the limit it crashes even at 20. centered3D still
    // takes the bike back from 7.05 but not from -7.25, and modified brings it back even from -9.
    const struct {
        Model model;
        float speed, x, heading;
        bool crashes;
    } cases[] = {
        {Model::modified, 59, -9, 0, false},      {Model::pure3D, 28, -6.3f, -30, false},
        {Model::pure3D, 32, -6.3f, -30, true},    {Model::pure3D, 32, 6.3f, 30, true},
        {Model::pure3D, 20, 7.05f, 0, true},      {Model::centered3D, 20, 7.05f, 0, false},
        {Model::centered3D, 20, -7.25f, 0, true},
    };
    // Crashing rows come before one that must not crash, so the restart in rideFrom() has to clear
    // the crash.
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "at " << row.x << " with speed " << row.speed);
        rideFrom(row.model, row.speed, row.x, row.heading);
        step();
        EXPECT_EQ(game.crash.crashed, row.crashes);
        if (!row.crashes) {
            EXPECT_LE(std::abs(rider.position.x), 7);
            EXPECT_LE(std::abs(game.motion.horizontalAngle), std::abs(row.heading) + 0.1f);
        }
    }
}

TEST_F(Riding, FastFinisherSkidsToAStopAndAnyKeyStartsAgain) {
    slideAt(10, "goal");
    rideFrom(Model::centered3D, 50, -3);
    // At a speed of 50 the goal at 10 is reached after about 0.2 seconds; the rest of the time is
    // for the skid.
    run(3);
    EXPECT_NEAR(game.getInputZ(), 0, 0.1f);
    EXPECT_NEAR(rider.rotation.y, 140, 1);
    EXPECT_NEAR(rider.position.x, -0.1f, 0.1f);

    for (int i = 0; i < 3; ++i) {  // Open, to the last row, close.
        press(Key::Escape);
        run(1);
    }
    EXPECT_FALSE(log.contains("--- performStart ---")) << "the menu's keys are its own";
    press(Key::Space);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
}

class Crash : public Riding {
protected:
    // The list of parts has an empty entry between the wheel and the tank, which a crash has to
    // pass over.
    Crash() {
        game.pose.animationMixTarget = body;
        game.debris.animationVehicleParts = {wheel, nullptr, scene().create("Tank", &rider.object())};
    }

    SceneObject& body = scene().create("Body", &rider.object());
    SceneObject& wheel = scene().create("Wheel", &rider.object());
};

TEST_F(Crash, NeedsSpeedAndHappensOnlyOnce) {
    rideFrom(Model::centered3D, 5);
    game.performCrash();
    EXPECT_FALSE(game.crash.crashed);

    // A speed of 5 is still too slow and 5.01 is enough. The speed vector is zero while the
    // filtered speed is not, and the copy must get a finite position even so.
    game.drive.verticalFiltered = 5.01f;
    rider.speed = {};
    game.performCrash();
    const auto copies = game.debris.crashedVehicleParts;
    game.performCrash();
    EXPECT_EQ(game.debris.crashedVehicleParts, copies);
    EXPECT_TRUE(isFinite(copies.at(0)->getComponent<VEdevodovActor>()->position));
}

TEST_F(Crash, EndsInTheMiddleWithAWholeBikeEvenWhenHeadingOutward) {
    rideFrom(Model::pure3D, 40, 3, 25);
    game.performCameraChange(2, true);
    step();
    replaceRandom([] { return 0.9f; });
    game.performCrash();
    const Handle<SceneObject> copy = game.debris.crashedVehicleParts.at(0);
    EXPECT_FALSE(wheel.activeSelf());
    EXPECT_FALSE(game.view.targetFirstPersonCamera);

    // The copy's place is read between the hiding of the body and the end of the crash, because by
    // that end the copy is destroyed and its handle turns false.
    ASSERT_TRUE(runUntil([&] { return !body.activeSelf(); }, 5));
    const Vec3 lying = copy->getComponent<VEdevodovActor>()->position;
    EXPECT_GT(lying.z, 20);
    EXPECT_LE(std::abs(lying.x), 7);

    ASSERT_TRUE(runUntil([&] { return !game.crash.crashed; }, 3));
    EXPECT_NEAR(rider.position.x, 0, 0.1f);
    EXPECT_TRUE(body.activeSelf() && wheel.activeSelf());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(game.view.targetFirstPersonCamera);
}

TEST_F(Riding, SoundsFollowTheSpeedAndTheGround) {
    auto& motor = makeSound();
    auto& gravel = makeSound();
    game.motor.engineSound = motor;
    game.sounds.outOfTarmacSound = gravel;
    game.drive.verticalFilter = 1e9f;
    // Shares of 0.3 and 0.6 of the top speed have the same pitch, 0.594, so the pitch does not
    // simply climb with the speed.
    for (const auto& [share, pitch] : {std::pair{0.3f, 0.594f}, {0.6f, 0.594f}, {1.0f, 0.87f}}) {
        rideFrom(Model::modified, share * 59.8f);
        run(2);
        EXPECT_NEAR(motor.pitch, pitch, 0.002f) << "at " << share;
        EXPECT_EQ(gravel.volume, 0);
    }
    // 6 lies between the tarmac's edge at 5 and the limit at 7, so the gravel is heard; 29.9 is
    // half the top speed.
    rideFrom(Model::modified, 29.9f, 6);
    step();
    EXPECT_NEAR(gravel.volume, 0.175f, 1e-3f);
    EXPECT_NEAR(gravel.pitch, 2.625f, 1e-3f);
}

TEST_F(Riding, WheelsShowOneTreadAtATimeAndKeepTheirAngleSmall) {
    WheelState& wheels = game.wheels;
    for (int i = 0; i < 3; ++i) wheels.wheelSceneObjectFrames.emplace_back(scene().create("Tread"));
    wheels.wheelRotationSceneObjects = {scene().create("Wheel")};
    rideFrom(Model::centered3D, 50);
    std::string shown;
    for (int frame = 0; frame < 4; ++frame) {
        step();
        for (const auto tread : wheels.wheelSceneObjectFrames) shown += tread->activeSelf() ? 'x' : '.';
    }
    // Four frames pass over three treads, so the last one comes round to the first tread again.
    EXPECT_EQ(shown,
              "x.."
              ".x."
              "..x"
              "x..");
    EXPECT_LT(wheels.wheelRotationAngle, 360);
    EXPECT_TRUE(
        isNear(wheels.wheelRotationSceneObjects[0]->localRotation(), fromEuler(wheels.wheelRotationAngle, 0, 0)));
}

}  // namespace
}  // namespace velzar
