// Turns touches, tilt, pads and keys into two numbers: steering and throttle. In the intro run a simple driver does.
#include "core/logging.hpp"
#include "race/actor.hpp"
#include "race/buttons.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr float sensitivity = 1.25f;
constexpr float brakingAfterGoal = -8.5f;

struct TouchControls {
    float steering = 0;
    bool coasting = false;  ///< Steering in the bottom corners, which give no throttle.
    bool braking = false;
};

struct PadControls {
    float steering = 0;
    float throttle = 0;
};

/// Leans into a sharp bend as long as there is room, and otherwise makes for the middle.
float introSteering(const VEdevodovActor& rider) {
    const float bend = rider.areaEulerRotation.y;
    const float x = rider.position.x;
    if (std::abs(bend) > 0.75f) return (bend > 0 ? x < 4 : x > -4) ? bend : 0;
    return std::abs(x) > 0.5f ? -0.2f * x : 0;
}

/// `value` while the area is held, which then also adds its drag to the touch axes.
float whileHeld(VEdevodovGameController& game, std::string_view area, float value) {
    return GUtilsInput::GetButton(area) ? game.vbuttaxes_add(area, value) : 0;
}

TouchControls readTouchZones(VEdevodovGameController& game) {
    using namespace TouchArea;
    const float bottom = whileHeld(game, leftBottom, -1) + whileHeld(game, rightBottom, 1);
    const float sides = whileHeld(game, left, -1) + whileHeld(game, right, 1);
    const bool accelerating = game.vbuttaxes_if(autoaccel, GUtilsInput::GetButton(autoaccel));
    const bool braking = game.vbuttaxes_if(brake, GUtilsInput::GetButton(brake));

    if (accelerating || game.tilt.accelerometerActivated || anyAreaIsHeld({left, right})) {
        game.controls.autoaccel = true;
    }
    return {.steering = bottom + sides, .coasting = bottom != 0, .braking = braking};
}

TouchControls readJoystick(VEdevodovGameController& game) {
    using namespace TouchArea;
    game.controls.autoaccel = false;
    const float sides = whileHeld(game, stickLeft, -1) + whileHeld(game, stickRight, 1);
    return {.steering = sides + whileHeld(game, stickCenter, 0)};
}

float one(bool held) {
    return held ? 1 : 0;
}

/// Pads come with two layouts. Preset 1 takes the one that is unusual for the kind of device.
PadControls readPad(const ControlState& controls) {
    using GUtilsInput::GetButton;
    using Input::getAxis;
    if (controls.usesJoystick()) {
        const float buttons = one(GetButton(TouchArea::button12)) + one(GetButton(TouchArea::button2)) +
                              one(GetButton(TouchArea::button23)) - one(GetButton(TouchArea::button1));
        return {getAxis("RotX"), getAxis("Z") - getAxis("RotY") + buttons};
    }
    if ((controls.inputPreset == 1) == GUtils::isTvDevice()) return {getAxis("RotX"), getAxis("Z") - getAxis("RotY")};
    return {getAxis("Z"), one(Input::getButton("Fire8")) - one(Input::getButton("Fire7")) - getAxis("RotX")};
}

/// Any forward throttle is full throttle, while braking keeps its strength. Also switches auto-acceleration: off when
/// the player takes the throttle in hand, and on again with a remote's buttons.
float readThrottle(ControlState& controls, const TouchControls& touch, float padThrottle) {
    const float axes = padThrottle + Input::getAxis("Vertical");
    if (padThrottle != 0 || axes != 0 || touch.braking) controls.autoaccel = false;
    const float automatic = touch.braking ? -1 : one(controls.autoaccel && !touch.coasting);

    const bool tv = GUtils::isTvDevice();
    const float buttons = Input::getAxis(tv ? "Fire3" : "Fire1") - Input::getAxis("Fire2");
    if (buttons < 0) controls.autoaccel = false;
    if (tv && (buttons > 0 || Input::getAxis("Fire1") > 0)) controls.autoaccel = true;
    if (controls.autoaccelconfig != 0) controls.autoaccel = controls.autoaccelconfig > 0;

    const float throttle = sensitivity * (2 * axes + automatic) + sensitivity * buttons;
    return throttle > 0 ? 1 : throttle;
}

void readTurboToggle(NitroState& nitro) {
    if (!GUtilsInput::GetButtonDown(TouchArea::muxLeft)) return;
    nitro.turboToggleEnabled = !nitro.turboToggleEnabled;
    GUtils::log(nitro.turboToggleEnabled ? "+turbo toggle ENABLED" : "+turbo toggle DISABLED");
}

void readPlayer(VEdevodovGameController& game, RaceFrame& frame) {
    ControlState& controls = game.controls;
    game.vbuttaxes_reset();
    const float tilt = game.vaccelerometer_get(frame.dt);
    const TouchControls touch = controls.usesTouchZones() ? readTouchZones(game) : readJoystick(game);
    const PadControls pad = readPad(controls);

    float steering = sensitivity * (touch.steering + Input::getAxis("Horizontal") + pad.steering);
    float throttle = readThrottle(controls, touch, pad.throttle);
    if (controls.usesTouchZones() || controls.usesJoystick()) steering += tilt + controls.vbuttaxes.x;
    if (controls.usesTouchZones()) throttle += controls.vbuttaxes.y;

    frame.steering = clampTo(steering, -1.0f, 1.0f);
    frame.throttle = clampTo(throttle, -1.0f, 1.0f);
}

void drawJoystick(VEdevodovGameController& game, const RaceFrame& frame) {
    using namespace TouchArea;
    const float arc = game.joystick.fgStickWave * (0.25f * std::cos(1.5f * frame.steering) - 0.15f);
    const bool boosting = frame.now - game.nitro.lastNitroTime < game.nitro.verticalWithNitroTime;
    game.updateVirtualJoystick(frame.steering, arc, frame.throttle < -0.1f || anyAreaIsHeld({button1}),
                               frame.throttle > 0.1f || anyAreaIsHeld({button2, button12, button23}),
                               boosting || anyAreaIsHeld({button23, button3}));
}

}  // namespace

void VEdevodovGameController::readControls(RaceFrame& frame) {
    if (race.intro) {
        frame.steering = playerActor ? clampTo(introSteering(*playerActor), -1.0f, 1.0f) : 0;
        frame.throttle = pitlane.isCounting() ? 0 : 1;
        updateVirtualJoystick(0, 0, false, false, false);
        leaveIntroOnInput();
        return;
    }

    readPlayer(*this, frame);
    readTurboToggle(nitro);
    if (race.finished) {
        frame.steering = 0;
        frame.throttle = drive.verticalFiltered > 0 ? brakingAfterGoal : 0;
    }
    drawJoystick(*this, frame);
    if (music.musicSound && !music.musicSound->isPlaying()) performMusicChange(-1, music.musicTrack, false);
}

}  // namespace velzar
