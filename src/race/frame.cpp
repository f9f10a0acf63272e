// One frame of the game: its steps in their order, and the few that belong to no other topic.
#include <algorithm>

#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/logging.hpp"
#include "core/wraps.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "race/chase_camera.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

void watchResolution(VEdevodovGameController& game) {
    DisplayState& display = game.display;
    if (screen().width == display.lastWidth && screen().height == display.lastHeight) return;
    game.log(fmt::format("update: Changed resolution to {}x{} (before was {}x{})", screen().width, screen().height,
                         display.lastWidth, display.lastHeight));
    display.lastWidth = screen().width;
    display.lastHeight = screen().height;
}

RaceFrame readClock(DisplayState& display) {
    RaceFrame frame;
    frame.now = GUtils::absoluteTime();
    frame.dt = GUtils::deltaTime();
    frame.isNewSecond = floorToInt(frame.now) != floorToInt(display.lastUpdateTime);
    display.lastUpdateTime = frame.now;
    return frame;
}

/// The camera must move after the rider, so the controller steps it in place of the engine.
VEdevodovCamera* takeOverChaseCamera(const ViewState& view) {
    if (!view.enableCameraOffset || !view.cameraRenderer) return nullptr;
    auto* camera = view.cameraRenderer->object().getComponent<VEdevodovCamera>();
    if (camera) camera->autoUpdate = camera->autoLateUpdate = false;
    return camera;
}

/// The rendered picture is twice as wide as it is high, so its panel overhangs a narrower screen on both sides.
void fitRenderPanel(const VEdevodovGameController& game) {
    const DisplayState& display = game.display;
    const RawImage* panel = display.uiRenderer.get();
    if (!display.uiRendererResize || !panel || !panel->object().activeSelf() || display.lastWidth == 0) return;

    const float widthInScreens = 2 * static_cast<float>(display.lastHeight) / static_cast<float>(display.lastWidth);
    const float margin = std::max((widthInScreens - 1) * 0.5f, 0.0f);
    UiRect& rect = panel->rect();
    if (rect.anchorMin.x == -margin) return;
    game.log(fmt::format("update: Changed virtual resolution panel width (sideMargin = {}) to {}:{}",
                         GUtils::floatText(margin), GUtils::floatText(-margin), GUtils::floatText(1 + margin)));
    rect.anchorMin = {-margin, 0};
    rect.anchorMax = {1 + margin, 1};
}

/// Ghosts come from stored data. A bad one must not stop the race.
void runStage(VEdevodovGameController& game, const RaceFrame& frame) {
    try {
        game.updateStage(frame.dt, frame.now);
    } catch (const std::exception&) {
        // Once a frame for as long as the cause lasts.
        GUtils::logRepeating(GUtils::ERROR, GUtils::typeNamePref(game) + "Exception in updateStage: " +
                                                GUtils::errorText(std::current_exception()));
    }
}

void measureFrameRate(DisplayState& display, float dt) {
    if (dt <= 0) return;
    display.fps = display.fps < 0 ? 1 / dt : display.fpsFilter / dt + display.fps * (1 - display.fpsFilter);
}

void applySettingRequests(VEdevodovGameController& game, const RaceFrame& frame) {
    const int entry =
        game.performUpdateSettingFromUpdate(true, frame.muxEntry, frame.muxValue, false, frame.shiftPressed, frame.now);
    game.performUpdateSettingFromUpdate2(true, entry, frame.muxValue, false, frame.shiftPressed, frame.now, frame.dt);
}

}  // namespace

void VEdevodovGameController::onFrame() {
    const double began = Time::realTime();
    if (graphicsMode.rendererMode == -1) {
        graphicsMode.rendererMode = graphicsMode.rendererModes * 1000 + 1;
        performSetGfxMode(GUtils::wrapi(graphicsMode.rendererMode, graphicsMode.rendererModes));
    }
    updateInput();
    update();
    display.recordedUpdateTime = static_cast<float>(Time::realTime() - began);
}

void VEdevodovGameController::update() {
    controllerStatics().instance = this;
    watchResolution(*this);
    RaceFrame frame = readClock(display);
    frame.chaseCamera = takeOverChaseCamera(view);
    if (skyVisibility.runUpdateSkyVisible) updateSkyVisible(frame.dt);
    fitRenderPanel(*this);

    if (!runMenu(frame)) return;

    if (restartFade.restartingTime > 0) updateRestart(frame.dt);
    checkFloorChange(frame.dt);
    frame.shiftPressed = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift);
    updateGfxPost(frame.now);

    if (race.gameOver) {
        showGameOverScreen(frame);
        if (frame.muxEntry != 0) applySettingRequests(*this, frame);
    } else {
        runRace(frame);
    }

    if (frame.chaseCamera) frame.chaseCamera->lateUpdate();
    updateLogo(frame.dt);
}

/// False while an open menu pauses the game.
bool VEdevodovGameController::runMenu(RaceFrame& frame) {
    if (titles.backgroundTimeVisible > 0) return true;
    const bool wasOpen = menu.menuVisible;
    const bool goesOn = updateMenu(frame.now, frame.dt, frame.muxEntry, frame.muxValue);
    frame.menuHasInput = wasOpen || menu.menuVisible;
    return goesOn;
}

void VEdevodovGameController::runRace(RaceFrame& frame) {
    triggerNitro(frame);
    showScoreTexts();
    if (!race.intro) runStage(*this, frame);
    aimCamera(frame);
    showTitles(frame);

    readControls(frame);
    rideOnGround(frame);
    burnNitro(frame);
    showHelpOverlay(frame);
    fireExhaust(frame);
    moveRider(frame);

    updateSkyAndDayNightCycle(frame.dt, frame.now);
    updatePitlane(frame.dt);
    measureFrameRate(display, frame.dt);
    gfxPresetApply(frame.now, frame.dt);
    applySettingRequests(*this, frame);

    evaluateAnimation(frame.now);
    applyAnimation(frame.now, frame.dt);
    turnWheels(frame);
    playRidingSounds(frame);
    countDownMessages(frame.dt);
    showScoreLine(frame);
    runCountdown(frame);

    // Until the fade resets it, the rider is still at its old place, but perhaps on another track.
    if (restartFade.resetIsPending()) return;
    countLaps(frame);
    passSlides();
}

}  // namespace velzar
