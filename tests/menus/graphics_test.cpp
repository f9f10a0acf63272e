/*
 * Checks how graphics presets, the automatic choice among them and the screen looks reach the
 * quality level, window width, workload and camera material. Settings go in through apply(), or a
 * frame rate is imposed and time is run, and the results are read from the game's state. Presets
 * and looks are tied together, since the automatic look depends on the preset in force. The tests
 * rely on the order of their steps, because each pick goes on from the last.
 */
#include "menu_fixture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace MUX_MENU_ENTRIES;

class Graphics : public MenuFixture {
protected:
    void SetUp() override {
        game.graphicsMode.cameraMaterial = pass;
        for (int count = 0; count < 3; ++count) game.postLook.cameraMaterials.push_back(std::make_shared<Material>());
        game.sky.skyObjectComb = cheapSky.object();
        // The game starts last, once its camera pass, materials and sky are in place.
        start();
    }

    /// The automatic pick after that long at that frame rate.
    float pickAfter(float seconds, float rate) {
        // The rate is dictated instead of measured, so only the simulated time decides when a step
        // is due.
        game.autoPreset.debugFps = rate;
        run(seconds);
        return game.autoPreset.gfxPresetAutoChange;
    }

    CameraMaterial& pass = make<CameraMaterial>("CameraMaterial");
    MeshRenderer& cheapSky = make<MeshRenderer>("MeshRenderer");
};

TEST_F(Graphics, EachPresetSetsItsQualityResolutionAndWorkload) {
    const struct {
        float value;
        int level;
        int width;
        float particles;
        int animationInterval;
        // Level and width do not tell all presets apart: 0.15 and 0.25 share level 1 at 320, and
        // differ in particles (0 and 0.25) and in the animation interval (8 and 4). Nor does a
        // higher value mean more work, as 1.3 gives the same as 0.7.
        bool cheapSky;
    } cases[]{
        {0, 0, 320, 0, 10, false},      {0.15f, 1, 320, 0, 8, true},  {0.25f, 1, 320, 0.25f, 4, true},
        {0.75f, 3, 640, 1, 3, false},   {1, 4, 1280, 1.5f, 3, false}, {0.7f, 2, 640, 0.75f, 3, true},
        {1.3f, 2, 640, 0.75f, 3, true}, {-1, 3, 1280, 1, 3, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        apply(GFXPRESET, row.value);
        EXPECT_EQ(quality().current, row.level);
        EXPECT_EQ(screen().width, row.width);
        EXPECT_EQ(game.smoke.renderParticles, row.particles);
        EXPECT_EQ(game.pose.animationsUpdateNthUpdates, row.animationInterval);
        EXPECT_EQ(cheapSky.enabled, row.cheapSky);
    }
}

TEST_F(Graphics, TheAutomaticPresetFollowsTheRateOneStepAtATime) {
    EXPECT_EQ(pickAfter(3, 20), 0.5f);
    EXPECT_EQ(pickAfter(1.5f, 20), 0.5f) << "it waits between steps";
    EXPECT_EQ(pickAfter(30, 20), 0.15f);
    // 50 is too slow to climb here, so the pick stays low; with a target of 30 the same rate takes
    // it up to 1.
    EXPECT_EQ(pickAfter(30, 50), 0.15f);
    apply(FPS, 30);
    EXPECT_EQ(pickAfter(60, 50), 1) << "the band follows the frame-rate mode";

    apply(GFXPRESET, 0.5f);
    // The pick is ignored here: even at a rate of 5 the player's choice keeps its level.
    pickAfter(30, 5);
    EXPECT_EQ(quality().current, 2) << "a chosen preset stays";
}

TEST_F(Graphics, ASlowMachineGetsItsLowPresetBackAfterAPause) {
    addEntry("", "graphics");
    pickAfter(30, 10);
    // Escape opens the menu, which interrupts the run, and Return acts on it before the slow rate
    // continues.
    tap(Key::Escape);
    tap(Key::Return);
    pickAfter(10, 10);
    EXPECT_EQ(quality().current, 1);
    EXPECT_EQ(screen().width, 320);
}

TEST_F(Graphics, EachLookChoosesItsMaterialAndStrength) {
    apply(GFXPRESET, 0.75f);
    const struct {
        float value;
        int material;
        float strength;
    } cases[]{{0.15f, 0, 0.125f}, {0.5f, 0, 0.063f}, {0.75f, 1, 0.083f}, {1, 2, 0.088f}, {0.25f, 0, 0.088f}};
    // 0.15, 0.5 and 0.25 share the first material, so the strength has to be written anew with
    // each look. The last row comes back to it from another material to show this.
    for (const auto& [value, material, strength] : cases) {
        apply(GFXPOST, value);
        EXPECT_EQ(pass.material, game.postLook.cameraMaterials[material]) << value;
        EXPECT_EQ(pass.material->number("_CRTScale"), strength) << value;
    }
    apply(GFXPOST, -1);
    EXPECT_FALSE(pass.enabled);

    // A look of 0 leaves the choice to the preset: the pass is on at 0.75 and off once the preset
    // drops to 0.
    apply(GFXPOST, 0);
    EXPECT_TRUE(pass.enabled);
    apply(GFXPRESET, 0);
    EXPECT_FALSE(pass.enabled) << "the automatic look gives way on very low graphics";
}

TEST_F(Graphics, TheAnimatedLooksMoveWithTimeAndSpeed) {
    // The offsets are below a hundredth, so they are scaled by 1000 to let the tolerance of 0.002
    // mean something.
    const auto fringes = [&] { return Vec3(pass.material->vector("_ColorScale")) * 1000.0f; };
    rider.maxSpeed.z = 10;
    rider.speed.z = -10;
    game.updateGfxPost_retro(1);
    EXPECT_TRUE(isNear(fringes(), {-0.680f, -0.259f, 0.683f}, 0.002f));
    EXPECT_TRUE(isNear(Vec3(pass.material->vector("_DsplScale")), {3, 0.5f, 0}));
    game.updateGfxPost_color(1);
    EXPECT_TRUE(isNear(fringes(), {-1.030f, -0.259f, 0.683f}, 0.002f));

    // Speed as a share of the maximum would now divide by zero, and an infinite value must not
    // reach the material.
    rider.maxSpeed.z = 0;
    game.updateGfxPost_retro(1);
    EXPECT_TRUE(isFinite(fringes()));
}

}  // namespace
}  // namespace velzar
