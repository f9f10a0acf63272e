// The gradual change of the ground's texture.
#include <fmt/core.h>

#include "commands/every_nth.hpp"
#include "core/logging.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::floatText;

constexpr float longestBlend = 10;  ///< Seconds.
constexpr float fewestSteps = 3;
constexpr int mostSteps = 100;     ///< A fainter step would be lost in the rounding of an 8-bit channel.
constexpr int closingFrames = 12;  ///< Stronger steps, which leave nothing of the old texture.

/// Puts a bad value right.
float checkedSeconds(FloorBlendState& blend) {
    // Despite its name this holds a duration in seconds: a larger value gives a longer blend.
    float& seconds = blend.floorMaterialRTCameraTransitionSpeed;
    // Written as a negation so that NaN, which fails every comparison, is replaced along with zero
    // and negative values.
    if (!(seconds > 0)) {
        GUtils::logRepeating(
            GUtils::ERROR,
            fmt::format(
                "performFloorChange: Invalid value {} of this.floorMaterialRTCameraTransitionSpeed, reset to {}",
                floatText(seconds), floatText(FloorBlendState::defaultSpeed)));
        seconds = FloorBlendState::defaultSpeed;
    }
    return seconds = std::min(seconds, longestBlend);
}

/// Returns the number of steps, and for a long blend spaces them out.
float planSteps(FloorBlendState& blend, float fps) {
    // A frame rate below 3, or NaN, counts as 3, so a stalled game still gets a usable plan.
    const float frames = std::max(checkedSeconds(blend) * (fps >= 3 ? std::min(fps, 250.0f) : 3), fewestSteps);
    // At 60 fps a blend of 5 seconds has 300 frames, so nth is 3 and the result is 300 / 4 = 75
    // steps. Up to 100 frames nth stays 0, and everyNth then lets each frame through.
    const int nth = frames > mostSteps ? floorToInt(frames / mostSteps) : 0;
    blend.floorMaterialTransitionUpdateNthUpdates = nth;

    const float steps = frames / static_cast<float>(nth + 1);
    // A track can change the ground at every slide.
    if (nth > 0) {
        GUtils::logRepeating(
            GUtils::DEBUG,
            fmt::format("performFloorChange: max supported frames is {} but enabledFrames {} exceeded it, so "
                        "applying transition in {} frames, accepting only 1 each {}.",
                        mostSteps, floatText(frames), floatText(steps), nth),
            "performFloorChange: max supported frames exceeded, so applying transition in fewer frames");
    }
    return steps;
}

}  // namespace

bool VEdevodovGameController::performFloorChange(int texture) {
    FloorBlendState& blend = floorBlend;
    if (!blend.floorMaterial || texture < 0 || texture >= std::ssize(blend.floorAlternativeTextures)) return false;

    const float steps = planSteps(blend, display.fps);
    blend.floorMaterial->setColor(Colors::white.withAlpha(1 / steps));
    blend.floorMaterial->setTexture(Material::mainTexture, blend.floorAlternativeTextures[texture]);
    if (!blend.floorMaterialRTCamera) return false;

    blend.floorMaterialRTCamera->enabled = true;
    // Counts frames in which the camera draws, not all frames: 75 steps give 93.75 + 12, rounded
    // up to 106.
    blend.floorMaterialRTCameraEnabledFramesRemaining = ceilToInt(steps * 1.25f + closingFrames);
    return true;
}

// The speed stays in the state, so later calls without one use it too. It is checked only once a
// change gets as far as planSteps.
bool VEdevodovGameController::performFloorChange(int texture, float speed) {
    floorBlend.floorMaterialRTCameraTransitionSpeed = speed;
    return performFloorChange(texture);
}

bool VEdevodovGameController::checkFloorChange(float /*deltaTime*/) {
    FloorBlendState& blend = floorBlend;
    Camera* camera = blend.floorMaterialRTCamera.get();
    if (!camera) return false;

    int& remaining = blend.floorMaterialRTCameraEnabledFramesRemaining;
    if (remaining >= 1) {
        // A frame with the camera off returns below before the countdown, so spacing out the steps
        // does not use up any of them.
        camera->enabled = remaining < closingFrames || everyNth(blend.floorMaterialTransitionUpdateNthUpdate,
                                                                blend.floorMaterialTransitionUpdateNthUpdates);
    }
    if (!camera->enabled) return false;

    // At 0 the camera is still on from the previous call, so the count drops to -1, the camera
    // goes off and the end is reported once.
    if (--remaining < 0) {
        camera->enabled = false;
        return true;
    }
    if (blend.floorMaterial && remaining <= 10) {
        // Counts 10 to 2 lay nine layers of 0.1, which still leave 0.9^9, about 39%, of what is
        // beneath. The opaque layers at 1 and 0 cover that.
        blend.floorMaterial->setColor(Colors::white.withAlpha(remaining <= 1 ? 1 : 0.1f));
    }
    return false;
}

}  // namespace velzar
