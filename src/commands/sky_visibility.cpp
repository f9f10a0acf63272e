// Showing and hiding the sky, and with it the horizon, the side fog and the mirrors.
#include <fmt/core.h>

#include "core/logging.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

// The horizon needs both the sky and its own flag, and the side fog follows the horizon: with
// horizonObjectVisible false, showing the sky brings back the dome and layers alone.
void showSkyObjects(VEdevodovGameController& game, bool visible) {
    const SkyState& sky = game.sky;
    for (const auto layer : {sky.skyObject, sky.skyObject1, sky.skyObject2}) setActive(layer, visible);

    const bool horizon = visible && game.skyVisibility.horizonObjectVisible;
    setActive(sky.horizonObject, horizon);
    game.changeSideFogVisible(horizon);
}

}  // namespace

void VEdevodovGameController::changeSkyVisible(bool visible) {
    skyVisibility.skyShownForIntro = false;
    // Stores the new value and keeps the old one. This has to come before changeMirrorsVisible,
    // which reads skyObjectVisible.
    skyVisibility.runUpdateSkyVisiblePrevious = std::exchange(skyVisibility.skyObjectVisible, visible);
    showSkyObjects(*this, visible);
    changeMirrorsVisible();
    GUtils::log(fmt::format("runUpdateSkyVisibleTime INIT({0}/{0}/{1})", GUtils::boolText(visible),
                            GUtils::boolText(skyVisibility.runUpdateSkyVisiblePrevious)));
}

void VEdevodovGameController::changeSideFogVisible(bool visible) {
    if (roadObject) roadObject->changeSideFogVisible(visible);
}

// A crash hides both mirrors whatever the flags say. Nothing here watches the flags, so a change
// shows at the next call.
void VEdevodovGameController::changeMirrorsVisible() {
    const SkyVisibilityState& shown = skyVisibility;
    const bool wanted = shown.mirrorObjectVisibleAuto ? shown.skyObjectVisible : shown.mirrorObjectVisible;
    setActive(shown.mirrorLeftRTGroup, wanted && !crash.crashed);
    setActive(shown.mirrorRightRTGroup, wanted && !crash.crashed);
}

// Counts down and acts once, on the call that reaches 0 or below: from 0.05 in steps of 0.02, that
// is the third. At 0 no countdown is under way.
void VEdevodovGameController::updateSkyVisible(float deltaTime) {
    SkyVisibilityState& shown = skyVisibility;
    if (shown.runUpdateSkyVisibleTime <= 0) return;
    shown.runUpdateSkyVisibleTime -= deltaTime;
    if (shown.runUpdateSkyVisibleTime > 0) return;

    GUtils::log(fmt::format("runUpdateSkyVisibleTime COMPLETE({})", GUtils::boolText(shown.skyObjectVisible)));
    shown.runUpdateSkyVisible = false;
    shown.runUpdateSkyVisibleTime = 0;
    // This step only hides: a sky and horizon that are both wanted are left as they are.
    if (!shown.skyObjectVisible) {
        showSkyObjects(*this, false);
    } else if (!shown.horizonObjectVisible) {
        setActive(sky.horizonObject, false);
    }
}

}  // namespace velzar
