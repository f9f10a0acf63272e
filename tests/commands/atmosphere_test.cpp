/*
 * Drives the sky and day-night step frame by frame and checks what reaches lights, fog, road
 * depth, sky objects and particle systems. The fixture hangs real scene objects into the game's
 * state, a test sets drive, weather or command values, then steps frames and reads the components
 * back. Most tests step the atmosphere alone through pass or showHour, while the test of the bend
 * uses run, since the rider has to move along the road.
 */
#include "engine/lighting.hpp"
#include "engine/particles.hpp"
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

class Atmosphere : public RaceRig {
public:
    // sunLight and headLight are initialised before this body runs, although they are declared at
    // the end of the class. The sun gets its parent first, because the parent is read back two
    // lines later.
    Atmosphere() {
        sunLight.object().setParent(&scene().create("SunParent"));
        game.sun.skyLightsObject = sunLight.object();
        game.sun.skyLightsParentObject = sunLight.object().parent();
        game.lights.frontLight = headLight.object();
        game.sky.skyObject = scene().create("Dome");
        game.sky.skyObject1 = scene().create("Clouds");
        game.sky.skyObject2 = scene().create("Hills");
        game.sky.horizonObject = scene().create("Horizon");
        game.skyVisibility.mirrorLeftRTGroup = scene().create("Mirror");
    }

    /// The atmosphere's step alone, for frames of that length.
    void pass(int frames, float duration = frameTime, float time = 0) {
        // Each frame of one call gets the same time. A test that needs the clock to move makes one
        // call per moment, as the one for the slow device does.
        for (int i = 0; i < frames; ++i) game.updateSkyAndDayNightCycle(duration, time);
    }

    /// In one long frame, which settles every filter.
    void showHour(float hour) {
        // The offset depends on the rider's place and the current factor, so it is worked out anew
        // for each call and set before the frame that uses it.
        game.dayNight.dayNightOffset =
            game.calcDayNightOffset(hour, -10, rider.position.z, game.dayNight.dayNightFactor);
        pass(1, 100);
    }

    Light& sunLight = make<Light>("Sun");
    Light& headLight = make<Light>("HeadLight");
};

TEST_F(Atmosphere, LightFogAndRoadDepthFollowTheHour) {
    start();
    game.graphicsMode.renderModeLightMultiplier = 0.5f;
    // The override stays on for all three hours, yet its colour comes back only in the row for 14.
    // The rows for 20 and 2 expect other colours.
    game.fog.fogColorOverride = true;
    game.fog.fogColorValue = {1, 0, 0.5f, 0};
    const struct {
        float hour;
        Color sun, fog;
        float intensity, ambient, fogStart, fogEnd;
        int depth;
    } cases[] = {
        {14, {1, 1, 0.85f}, {1, 0, 0.5f, 0}, 0.5f, 0.875f, 133, 166, 200},
        {20, {1, 0.35f, 0}, {0.6f, 0.28f, 0, 0}, 0.6f, 0.475f, 100, 125, 172},
        {2, {0.85f, 1, 1}, {0.11f, 0.12f, 0.13f, 0}, 0.075f, 0.05f, 36, 100, 135},
    };
    // The hours run one after another in the same game, so each row starts from the light that the
    // last one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        showHour(c.hour);
        EXPECT_TRUE(isNear(sunLight.color, c.sun));
        EXPECT_TRUE(isNear(environment().fogColor, c.fog));
        // The ambient green is what the fog's green leaves of 1: at hour 20 that is 1 - 0.28 =
        // 0.72.
        EXPECT_NEAR(environment().ambientLight.g, 1 - c.fog.g, 1e-4f);
        EXPECT_NEAR(sunLight.intensity, c.intensity, 1e-4f);
        EXPECT_NEAR(environment().ambientIntensity, c.ambient, 1e-4f);
        EXPECT_NEAR(environment().fogStartDistance, c.fogStart, 0.01f);
        EXPECT_NEAR(environment().fogEndDistance, c.fogEnd, 0.01f);
        EXPECT_NEAR(road.visibleDepth, c.depth, 1);
    }

    // The hour is that of the last row, so the far factor alone takes the depth from 135 to 75.
    // The depth shrinks far less than the factor, as a tenth of 135 would be 13.5.
    game.fog.fogFarFactorMultiplier = 0.1f;
    showHour(2);
    EXPECT_EQ(road.visibleDepth, 75);
}

TEST_F(Atmosphere, HeadLightBurnsAtNightWhileRiding) {
    start();
    showHour(14);
    EXPECT_FLOAT_EQ(headLight.intensity, 0.1f);
    showHour(2);
    EXPECT_FLOAT_EQ(headLight.intensity, 3.1f);
    // Same hour as before, so the crash is the one thing that can put the light back to 0.1.
    game.crash.crashed = true;
    showHour(2);
    EXPECT_FLOAT_EQ(headLight.intensity, 0.1f);
}

TEST_F(Atmosphere, SettledLightingRunsInOneFrameOfFifteen) {
    start();
    int updates = 0;
    for (int frame = 0; frame < 45; ++frame) {
        // Black marks the light as untouched: another colour after the pass proves that this very
        // frame wrote it. 45 frames are three full rounds of 15, so the count is 3 wherever in a
        // round the test begins.
        sunLight.color = Colors::black;
        pass(1, frameTime, 6);
        if (sunLight.color != Colors::black) ++updates;
    }
    EXPECT_EQ(updates, 3);
}

TEST_F(Atmosphere, SkyStaysAroundTheRiderAndTurnsInBends) {
    road.designDefinitions[0]->rotation.y = 0.2f;
    run(3);
    const SkyState& sky = game.sky;
    EXPECT_TRUE(isNear(sky.skyObject->position(), rider.object().position() + Vec3(0, 0.1f, 0), 0.01f));
    EXPECT_TRUE(isNear(game.sun.skyLightsParentObject->position(), rider.object().position(), 0.01f));
    EXPECT_NEAR(sky.skyObject1Delta, 0.1f * rider.areaEulerRotation.y * rider.position.z, 0.05f);
    // The check above has a tolerance of 0.05 and would also hold if both sides stayed at 0. This
    // one makes sure that the sky has really turned.
    EXPECT_GT(sky.skyObject1Delta, 0.1f);
    EXPECT_TRUE(isNear(sky.skyObject2->rotation(), fromEuler(0, 1.5f * sky.skyObject1Delta, 0), 1e-3f));
    EXPECT_LT(distance(sky.horizonObject->position(), road.fartherTransform()->position()), 6);
}

TEST_F(Atmosphere, SlowDeviceLosesSkyAndMirrorsUntilItIsFastAgain) {
    start();
    // One reading does not switch anything: 20 fps at 4 still shows the sky and at 6 hides it, and
    // 60 fps at 10 leaves it hidden. It returns at 13.
    const struct {
        float time, fps;
        bool shown;
    } steps[] = {{4, 20, true}, {6, 20, false}, {10, 60, false}, {12, 40, false}, {13, 60, true}};
    for (const auto& s : steps) {
        game.display.fps = s.fps;
        pass(1, frameTime, s.time);
        for (const auto object : {game.sky.skyObject2, game.sky.horizonObject, game.skyVisibility.mirrorLeftRTGroup}) {
            EXPECT_EQ(object->activeSelf(), s.shown) << object->name << " at " << s.time;
        }
    }
}

TEST_F(Atmosphere, SmokeFollowsThrottleAndSpeed) {
    auto& smoke = make<ParticleSystem>("Smoke");
    game.smoke.smokeRightParticleSystem = smoke.object();
    game.sway.lastInputZ = 10;
    game.drive.verticalUnfiltered = 0.5f;
    pass(1);
    EXPECT_FLOAT_EQ(smoke.emissionRate, 35);
    EXPECT_FLOAT_EQ(smoke.startLifetime, 0.05f);
}

TEST_F(Atmosphere, SprayRunsAsLongAsItIsWantedAndLingersASecond) {
    auto& spray = make<ParticleSystem>("Spray");
    game.spray.wheelParticleSystem = spray.object();
    pass(5);
    EXPECT_FALSE(spray.object().activeSelf());

    game.drive.verticalFiltered = game.drive.verticalMultiplier / 2;
    game.drive.outOfTarmac = true;
    pass(10);
    // ASSERT stops at the first frame in which the spray drops out, and the message gives its
    // number.
    for (int frame = 0; frame < 600; ++frame) {
        pass(1);
        ASSERT_TRUE(spray.object().activeSelf()) << frame;
    }
    EXPECT_NEAR(spray.emissionRate, 25, 0.01f);
    EXPECT_NEAR(spray.startColor.a, 0.475f, 0.001f);

    // Emission ends first and the object goes later: after 30 frames it is active without
    // emitting, after 90 it is inactive.
    game.drive.verticalFiltered = 0;
    pass(30);
    EXPECT_TRUE(spray.object().activeSelf() && !spray.emissionEnabled);
    pass(60);
    EXPECT_FALSE(spray.object().activeSelf());
}

TEST_F(Atmosphere, DustKeepsWhatCommandsSetUntilItsSettingsChange) {
    auto& dust = make<ParticleSystem>("Dust");
    const auto material = game.dust.dustParticleSystemMaterial = std::make_shared<Material>();
    game.dust.dustParticleSystem = dust.object();
    game.dustSettings.dustParticleDensityMultiplier = 1;
    park();
    step(2);
    // Each command changes one component. Green and blue stay at 0.5, and the position keeps its z
    // of 4, as the checks below show.
    game.performCommands(0, lapLength, nullptr, 0, "hour 2;dust.color.r 1;dust.density 2;dust.position.y 3");
    pass(15, 1);
    for (int second = 0; second < 30; ++second) {
        pass(1, 1);
        ASSERT_TRUE(dust.object().activeSelf() && dust.isPlaying()) << second;
    }
    EXPECT_NEAR(dust.emissionRate, 16, 0.01f);
    EXPECT_TRUE(isNear(material->color(), {1, 0.5f, 0.5f, 0.05f}));
    // The shape's position is held in the object's own space, so it is turned into world
    // directions before the comparison.
    EXPECT_TRUE(isNear(dust.object().transformDirection(dust.shapePosition), {0, 3, 4}));

    // A change of the setting itself takes over from the density of 2 that the command set. The
    // dust then fades out in two steps, emission before object.
    game.dustSettings.dustParticleDensityMultiplier = 0;
    pass(8, 1);
    EXPECT_TRUE(dust.object().activeSelf() && !dust.emissionEnabled);
    pass(8, 1);
    EXPECT_FALSE(dust.object().activeSelf());
}

TEST_F(Atmosphere, ParticleSwitchReachesThreeLevelsDownAndSkipsInactiveSystems) {
    std::vector<ParticleSystem*> chain;
    for (int level = 0; level < 5; ++level) {
        // The first system has no parent, since back() must not be called on an empty vector.
        chain.push_back(
            &scene().create("Flame", level ? &chain.back()->object() : nullptr).addComponent<ParticleSystem>());
    }
    chain[1]->object().setActive(false);
    VEdevodovGameController::performUpdateParticleSystem(chain[0]->object(), false);
    // Levels 0, 2 and 3 are switched off. Level 1 is skipped for being inactive, but the walk
    // still goes on to its children, and level 4 lies too deep.
    for (int level = 0; level < 5; ++level) EXPECT_EQ(chain[level]->emissionEnabled, level == 1 || level == 4) << level;
}

}  // namespace
}  // namespace velzar
