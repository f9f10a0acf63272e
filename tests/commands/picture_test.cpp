/*
 * Switches a RaceRig game between graphics modes and floor textures, then checks the resulting
 * text, light, render target and drawn alphas. The graphics fixture gives the game both a camera
 * pass and a UI image, the two places between which the filter moves. The floor test steps a
 * change frame by frame and records the alpha of the frames that draw. State carries over from
 * call to call within a test, so the order of the calls matters.
 */
#include "race/race_rig.hpp"

namespace velzar {
namespace {

class GraphicsModes : public RaceRig {
public:
    GraphicsModes() {
        mode.renderMode = RenderMode::LEGACY;
        mode.allowCameraMaterial = true;
        mode.cameraMaterial = pass;
        game.display.uiRenderer = picture;
    }

    GraphicsModeState& mode = game.graphicsMode;
    Camera& camera = *game.view.cameraRenderer;
    // Members are initialised in the order they are declared, so camera must stay above pass,
    // which adds its component to the camera's object.
    CameraMaterial& pass = camera.object().addComponent<CameraMaterial>();
    RawImage& picture = make<RawImage>("Picture");
};

TEST_F(GraphicsModes, NumberGivesResolutionFilterAndLight) {
    const struct {
        int number;
        const char* text;
        float light;
    } cases[] = {
        {0, "Native without filter", 0.65f},
        {3, "Native with filter @0.073", 1},
        {4, "RT 1024x512 nearest without filter", 0.65f},
        {9, "RT 1024x512 bilinear with filter @0.083", 0.8f},
        {14, "RT 512x256 nearest with filter @0.125", 0.8f},
        {27, "RT 2048x1024 bilinear with filter @0.073", 0.8f},
        {28, "Native with filter @0.125", 1},
        {-1, "Native with filter @0.125", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game.performSetGfxMode(c.number), c.text);
        EXPECT_EQ(mode.renderModeLightMultiplier, c.light) << c.number;
    }

    mode.renderMode = RenderMode::R2TALWAYS;
    mode.forceCrtFilter = 0;
    EXPECT_EQ(game.performSetGfxMode(1), "RT 2048x1024 nearest without filter");

    // forceCrtFilter is still 0 from the block above. The screen ends up at half of 1920 by 1080.
    mode.renderMode = RenderMode::SETRESOLUTION;
    game.display.qwidth = 1920;
    game.display.qheight = 1080;
    EXPECT_EQ(game.performSetGfxMode(9), "Native without filter");
    EXPECT_EQ(screen().size(), Vec2(960, 540));
}

TEST_F(GraphicsModes, FilterMovesBetweenTheCameraAndTheImage) {
    const auto crt = std::make_shared<Material>();
    game.lrSetMaterial(crt);
    game.performSetGfxMode(15);
    const auto target = camera.targetTexture;
    EXPECT_TRUE(picture.object().activeSelf() && !pass.enabled);
    EXPECT_EQ(picture.texture, target);
    EXPECT_EQ(game.lrFetchMaterial(), crt);
    EXPECT_EQ(crt->number("_CRTScale"), 0.125f);

    game.performSetGfxMode(12);
    EXPECT_EQ(camera.targetTexture, target) << "a target of the right size is kept";
    // Reading through the pointer taken in mode 15 shows that the filter was changed on the kept
    // texture.
    EXPECT_EQ(target->filter, TextureFilter::point);
    EXPECT_EQ(picture.material, nullptr);
    game.performSetGfxMode(4);
    EXPECT_EQ(camera.targetTexture->width, 1024);

    game.performSetGfxMode(2);
    EXPECT_TRUE(!picture.object().activeSelf() && pass.enabled && !camera.targetTexture);
    EXPECT_EQ(crt->number("_CRTScale"), 0.083f);
}

using FloorBlend = RaceRig;

TEST_F(FloorBlend, DrawsFaintStepsAndClosesWithOpaqueOnes) {
    FloorBlendState& blend = game.floorBlend;
    auto& camera = make<Camera>("Floor");
    blend.floorMaterialRTCamera = camera;
    blend.floorMaterial = std::make_shared<Material>();
    blend.floorAlternativeTextures = {makeTexture(1, 1), makeTexture(1, 1)};
    // Two textures make 0 and 1 the valid numbers, so 2 is refused.
    EXPECT_FALSE(game.performFloorChange(2));

    const struct {
        float seconds, fps;
        int steps, drawn, frames;
    } cases[] = {
        {0.5f, 60, 30, 50, 50}, {2, 60, 60, 87, 87},          {5, 60, 75, 106, 296},
        {0.5f, -1, 3, 16, 16},  {notANumber, 60, 30, 50, 50}, {20, 6, 60, 87, 87},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        game.display.fps = c.fps;
        ASSERT_TRUE(game.performFloorChange(1, c.seconds));
        std::vector<float> alphas;
        int frames = 0;
        // The limit of 1000 frames ends the loop if the change never reports its end.
        for (; frames < 1000 && !game.checkFloorChange(frameTime); ++frames) {
            if (camera.enabled) alphas.push_back(blend.floorMaterial->color().a);
        }

        // With 30 steps and 50 draws this makes 39 alphas of 1/30, nine of 0.1 and two of 1. The
        // number drawn must be at least 11, or the size would go negative and turn huge.
        std::vector<float> expected(c.drawn - 11, 1 / static_cast<float>(c.steps));
        expected.insert(expected.end(), 9, 0.1f);
        expected.insert(expected.end(), 2, 1.0f);
        EXPECT_EQ(alphas, expected);
        EXPECT_EQ(frames, c.frames);
        // The end is reported once: asking again after it gives false.
        EXPECT_FALSE(camera.enabled || game.checkFloorChange(frameTime));
    }
    EXPECT_EQ(blend.floorMaterial->texture(), blend.floorAlternativeTextures[1]);
    EXPECT_EQ(log.errors.size(), 1);
}

}  // namespace
}  // namespace velzar
