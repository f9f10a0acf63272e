// The graphics modes: the picture at the screen's resolution or through a smaller texture, with or without the filter.
#include <algorithm>

#include <fmt/core.h>

#include "core/logging.hpp"
#include "race/chase_camera.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using Game = VEdevodovGameController;

// Not one of textureWidths, so usesTexture sends it to the screen.
constexpr int native = -1;
// The modes 20 to 27, which are 2048 wide, lie beyond this count, but modeFor still accepts them.
constexpr int modesInMenus = 20;
constexpr std::array<float, 4> filterStrengths{0, 0.125f, 0.083f, 0.073f};
// The order is part of the mode numbers: moving or inserting a width changes what the numbers from
// 4 upwards mean.
constexpr std::array<int, 3> textureWidths{1024, 512, 2048};

// A filter of 0 means no filter at all, not a weak one.
struct Mode {
    int resolution;
    float filter;
    bool bilinear;
};

/// First the full resolution with each filter strength; then each width with each strength, nearest and bilinear.
Mode modeFor(int number, RenderMode strategy) {
    constexpr int strengths = filterStrengths.size();
    constexpr int perWidth = 2 * strengths;
    constexpr int count = strengths + perWidth * textureWidths.size();

    // Any number outside 0 to 27 falls back to mode 1, full resolution with the strength 0.125.
    if (number < 0 || number >= count) number = 1;
    if (number < strengths) return {strategy == RenderMode::R2TALWAYS ? 2048 : native, filterStrengths[number], false};
    const int rest = number - strengths;
    // Mode 15 has rest 11: 11 / 8 = 1 picks 512, 11 % 8 / 2 = 1 picks 0.125, and the odd rest
    // makes it bilinear.
    return {textureWidths[rest / perWidth], filterStrengths[rest % perWidth / 2], rest % 2 == 1};
}

bool usesTexture(int resolution) {
    return std::ranges::find(textureWidths, resolution) != textureWidths.end();
}

std::string nameOf(const std::shared_ptr<Material>& material) {
    return material ? material->name : "";
}

void setFilterStrength(const std::shared_ptr<Material>& material, float filter) {
    // Zero is not written, so the material keeps its last strength. The callers switch the filter
    // off by removing the material or disabling the pass.
    if (material && filter != 0) material->setFloat("_CRTScale", filter);
}

/// Null unless the chase camera has a blur plane.
CameraBlur* blurOf(const Camera& camera) {
    auto* chase = camera.object().getComponent<VEdevodovCamera>();
    return chase && chase->blur.cameraBlurRenderObject ? &chase->blur : nullptr;
}

void showThroughImage(RawImage& image, const GraphicsModeState& mode, float filter) {
    image.texture = mode.cameraRenderTexture;
    image.object().setActive(true);
    if (!mode.cameraMaterial) return;
    // Without a filter the image has no material, so lrFetchMaterial returns null in such a mode.
    image.material = filter == 0 ? nullptr : mode.cameraMaterial->material;
    GUtils::log("performSetGfxMode setMaterial(ui) " + nameOf(image.material));
    setFilterStrength(image.material, filter);
}

void drawIntoTexture(Game& game, const Mode& wanted) {
    const GraphicsModeState& mode = game.graphicsMode;
    // Must come first: it may replace mode.cameraRenderTexture, which showThroughImage reads
    // through the same state.
    const std::shared_ptr<Texture> target = game.performRenderToTextureCheckAndPrepare(wanted.resolution);
    // The image that shows the texture draws the filter.
    if (mode.cameraMaterial) mode.cameraMaterial->enabled = false;
    Camera* camera = game.view.cameraRenderer.get();
    if (!camera) return;

    target->filter = wanted.bilinear ? TextureFilter::bilinear : TextureFilter::point;
    camera->targetTexture = target;
    if (CameraBlur* blur = blurOf(*camera)) {
        blur->enableCameraBlur = mode.enableCameraBlur;
        const auto* plane = componentOf<Renderer>(blur->cameraBlurRenderObject);
        // The blur plane needs the new target as well, or it would go on showing a texture that
        // the camera no longer draws into.
        if (plane && plane->material()) plane->material()->setTexture(Material::mainTexture, target);
    }
    if (game.display.uiRenderer) showThroughImage(*game.display.uiRenderer, mode, wanted.filter);
}

// Undoes what drawIntoTexture sets up. The filter moves from the image back to the camera's own
// pass, and the blur goes off because its plane shows the render texture.
void drawOnScreen(const Game& game, float filter) {
    if (Camera* camera = game.view.cameraRenderer.get()) {
        if (CameraBlur* blur = blurOf(*camera)) blur->enableCameraBlur = false;
        camera->targetTexture = nullptr;
    }
    setActive(game.display.uiRenderer, false);
    if (CameraMaterial* pass = game.graphicsMode.cameraMaterial.get()) {
        pass->enabled = filter != 0;
        setFilterStrength(pass->material, filter);
    }
}

/// The image through which the picture is shown; null when something that it needs is missing.
RawImage* postEffectImage(const Game& game) {
    const GraphicsModeState& mode = game.graphicsMode;
    return game.view.cameraRenderer && mode.cameraRenderTexture && mode.cameraMaterial ? game.display.uiRenderer.get()
                                                                                       : nullptr;
}

}  // namespace

std::string VEdevodovGameController::performSetGfxMode(int rendererMode) {
    // Kept as given, even when out of range, since modeFor applies the same fallback each time it
    // is read.
    graphicsMode.rendererMode = rendererMode;
    graphicsMode.rendererModes = modesInMenus;
    const Mode mode = modeFor(rendererMode, graphicsMode.renderMode);
    return performSetGfxMode(mode.resolution, mode.filter, mode.bilinear);
}

// Applies the chosen number again, so that changes to renderMode, forceCrtFilter or
// allowCameraMaterial take effect. A mode set directly by resolution and filter is not remembered
// and gives way to that number.
void VEdevodovGameController::resetGfxMode() {
    performSetGfxMode(graphicsMode.rendererMode);
}

std::string VEdevodovGameController::performSetGfxMode(int resolution, float crtfilter, bool bilinear) {
    GraphicsModeState& mode = graphicsMode;
    // Here the screen itself shrinks: at 1920x1080 a width of 1024 gives 960x540 and 512 gives
    // 480x270. The lower bound of 4 keeps a quarter from becoming zero.
    if (mode.renderMode == RenderMode::SETRESOLUTION && display.qwidth >= 4 && display.qheight >= 4) {
        const int divisor = resolution == 512 ? 4 : resolution == 1024 ? 2 : 1;
        screen().setResolution(display.qwidth / divisor, display.qheight / divisor);
        resolution = native;
    }

    // A forced filter wins even when it is 0, which turns the filter off. Only a negative value
    // leaves the choice to the mode.
    const float filter = mode.forceCrtFilter >= 0 ? mode.forceCrtFilter : mode.allowCameraMaterial ? crtfilter : 0;
    mode.lastResolution = resolution;
    // updateLighting scales the sun and the ambient light by this. It must follow the switch to
    // native above, as lastResolution must, because both depend on where the picture ends up.
    mode.renderModeLightMultiplier = filter == 0 ? 0.65f : resolution == native ? 1 : 0.8f;

    const std::string filterText = filter == 0 ? "without filter" : "with filter @" + GUtils::floatText(filter);
    if (!usesTexture(resolution)) {
        drawOnScreen(*this, filter);
        return "Native " + filterText;
    }
    drawIntoTexture(*this, {resolution, filter, bilinear});
    return fmt::format("RT {}x{} {} {}", resolution, resolution / 2, bilinear ? "bilinear" : "nearest", filterText);
}

std::shared_ptr<Texture> VEdevodovGameController::performRenderToTextureCheckAndPrepare(int resolution) {
    std::shared_ptr<Texture>& target = graphicsMode.cameraRenderTexture;
    // The height is always half the width, so comparing the width is enough to tell whether the
    // texture can be kept.
    if (!target || target->width != resolution) target = makeRenderTexture(resolution, resolution / 2);
    graphicsMode.cameraRenderTextureSize = resolution;
    return target;
}

// Looks where the filter is drawn in the current mode: on the image when a texture is in use,
// otherwise on the camera's pass.
std::shared_ptr<Material> VEdevodovGameController::lrFetchMaterial() const {
    if (usesTexture(graphicsMode.lastResolution)) {
        const RawImage* image = postEffectImage(*this);
        return image ? image->material : nullptr;
    }
    return graphicsMode.cameraMaterial ? graphicsMode.cameraMaterial->material : nullptr;
}

void VEdevodovGameController::lrSetMaterial(std::shared_ptr<Material> material) {
    const bool throughImage = usesTexture(graphicsMode.lastResolution);
    RawImage* image = postEffectImage(*this);
    // postEffectImage returns null without a cameraMaterial, so both branches guarantee the one
    // that is dereferenced at the end.
    if (throughImage ? !image : !graphicsMode.cameraMaterial) return;

    GUtils::log(fmt::format("lrSetMaterial({}) {}", throughImage ? "ui" : "cam", nameOf(material)));
    if (throughImage) image->material = material;
    // Also set when the image shows the picture, because showThroughImage takes its material from
    // here at the next change of mode.
    graphicsMode.cameraMaterial->material = std::move(material);
}

}  // namespace velzar
