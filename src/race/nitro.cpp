// The nitro: what fires it, what it does to the bike, and the lights that tell the player about it.
#include "core/filters.hpp"
#include "core/wraps.hpp"
#include "engine/renderers.hpp"
#include "race/actor.hpp"
#include "race/buttons.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Exactly one of these holds in a frame, and it decides the lights, the throttle and the top speed
// together.
enum class Boost { unavailable, burning, ready, waiting };

constexpr Color flash{1, 1, 0.8f};
constexpr Color tailRed{0.5f, 0.2f, 0.2f};
constexpr Color brakeRed{1, 0.3f, 0.3f};
constexpr Color alarmRed{1, 0.1f, 0.1f};
constexpr Color dialRed{0.8f, 0.2f, 0.2f};
constexpr Color dialYellow{0.8f, 0.8f, 0.2f};
constexpr Color dialGreen{0.2f, 0.8f, 0.2f};
constexpr Color dimYellow{0.6f, 0.6f, 0.2f};
constexpr Color dimGreen{0.2f, 0.4f, 0.2f};
constexpr Color unlit{0.2f, 0.2f, 0.2f};

bool isReady(const NitroState& nitro, const RaceFrame& frame) {
    // The wait runs from the moment of firing, not from the end of the burn. The speed ratio is
    // read from the frame, so triggerNitro has to fill it in first.
    return frame.now - nitro.lastNitroTime > nitro.verticalWithoutNitroTime &&
           frame.speedRatio > nitro.verticalWithNitroNeededSpeed;
}

bool nitroButtonIsHeld() {
    return Input::getAxis(GUtils::isTvDevice() ? "Fire1" : "Fire3") > 0.5f ||
           anyAreaIsHeld({TouchArea::button23, TouchArea::button3, TouchArea::autoaccel});
}

bool throttleIsHeld() {
    return Input::getKey(Key::Up) || Input::getKey(Key::W) || anyAreaIsHeld({TouchArea::autoaccel});
}

bool throttleWentDown() {
    return Input::getKeyDown(Key::Up) || Input::getKeyDown(Key::W) || anyAreaWentDown({TouchArea::autoaccel});
}

Boost boostOf(const VEdevodovGameController& game, const RaceFrame& frame) {
    const NitroState& nitro = game.nitro;
    // The order of the tests matters: a crash or the end of the time puts out a nitro that is
    // still burning.
    if (game.crash.crashed || game.race.timeUp) return Boost::unavailable;
    if (frame.now - nitro.lastNitroTime < nitro.verticalWithNitroTime && !nitro.nitrOFF) return Boost::burning;
    return isReady(nitro, frame) ? Boost::ready : Boost::waiting;
}

void light(Handle<SceneObject> lamp, Color color) {
    // The lamp is shown even when it has no renderer or material to colour.
    setActive(lamp, true);
    const auto* renderer = componentOf<Renderer>(lamp);
    if (renderer && renderer->material()) renderer->material()->setColor(color);
}

Color speedColor(const DriveState& drive) {
    // With a multiplier of 60 the dial is green up to 54, yellow up to 63 and red above.
    if (drive.verticalFiltered > 1.05f * drive.verticalMultiplier) return dialRed;
    return drive.verticalFiltered > 0.9f * drive.verticalMultiplier ? dialYellow : dialGreen;
}

void showLights(const VEdevodovGameController& game, Boost boost, float now) {
    const BikeLightState& lights = game.lights;
    // Changes 20 times a second, the slow one twice, so they flash ten times and once a second.
    const bool fastBlink = GUtils::wrapi(now * 20, 2) == 0;
    const bool slowBlink = GUtils::wrapi(now * 2, 2) == 0;
    switch (boost) {
        case Boost::unavailable:
            setActive(lights.rearIndicator, false);
            setActive(lights.hudLeftIndicator, false);
            setActive(lights.hudRightIndicator, false);
            break;
        // Burning and ready leave the left lamp of the display as it was last set.
        case Boost::burning:
            light(lights.rearIndicator, fastBlink ? flash : tailRed);
            light(lights.hudRightIndicator, fastBlink ? flash : dialGreen);
            break;
        case Boost::ready:
            light(lights.rearIndicator, slowBlink ? flash : tailRed);
            light(lights.hudRightIndicator, slowBlink ? flash : dimYellow);
            break;
        case Boost::waiting: {
            // Once the recharging time is over, waiting can only mean that the bike is too slow,
            // and the right lamp turns to alarm.
            const bool recharging = now - game.nitro.lastNitroTime < game.nitro.verticalWithoutNitroTime;
            light(lights.hudRightIndicator, recharging ? dialGreen : alarmRed);
            if (game.drive.isBraking) {
                light(lights.rearIndicator, brakeRed);
                light(lights.hudLeftIndicator, fastBlink ? unlit : dimGreen);
            } else {
                light(lights.rearIndicator, tailRed);
                light(lights.hudLeftIndicator, fastBlink ? speedColor(game.drive) : dialGreen);
            }
            break;
        }
    }
}

}  // namespace

void VEdevodovGameController::triggerNitro(RaceFrame& frame) {
    frame.speedRatio = drive.speedRatio();
    // Letting go of the throttle ends the automatic refiring, which then has to be earned by a new
    // double press.
    if (!throttleIsHeld()) nitro.lastAccelerationEnabledNitro = false;
    const float sinceFirstPress = frame.now - nitro.lastNitroButtonTime;
    if (GUtils::isTvDevice() && sinceFirstPress < 3 * nitro.verticalWithNitroPressInterval) controls.autoaccel = true;

    const bool cheating = Input::getKey(Key::Q);
    // The cheat key skips the waiting time and the needed speed, but outside the intro something
    // still has to press.
    const bool canFire = cheating || isReady(nitro, frame);
    // A held button presses in every frame, so two frames of it make a double press. The toggle inverts the button.
    const bool byButton = nitroButtonIsHeld() != nitro.turboToggleEnabled;
    // While the throttle is kept down after a double press of it, the nitro fires again as soon as
    // it is ready.
    const bool byKeptThrottle = !byButton && nitro.lastAccelerationEnabledNitro;

    if (byButton || byKeptThrottle || throttleWentDown()) {
        // With an interval of 0.3, a press at 10.0 is only noted and one at 10.2 is an attempt,
        // while one at 10.5 would be noted as a new first press. An attempt that cannot fire
        // leaves the noted time alone.
        const bool isAttempt = sinceFirstPress < nitro.verticalWithNitroPressInterval || byKeptThrottle || cheating;
        if (!isAttempt) {
            nitro.lastNitroButtonTime = frame.now;
        } else if (canFire) {
            nitro.lastNitroTime = frame.now;
            // Only a start by the throttle is remembered; the button has to be pressed for each
            // burn.
            if (!byButton) nitro.lastAccelerationEnabledNitro = true;
        }
    }
    // The intro fires by itself whenever it can, with no press.
    if (race.intro && canFire) nitro.lastNitroTime = frame.now;
}

void VEdevodovGameController::burnNitro(RaceFrame& frame) {
    const Boost boost = boostOf(*this, frame);
    const bool burning = boost == Boost::burning;
    // Puts the last firing infinitely far back, so an interrupted burn cannot go on once there is
    // time again. After a crash the moment is kept.
    if (race.timeUp && !crash.crashed) nitro.lastNitroTime = lowestFloat;
    showLights(*this, boost, frame.now);

    // Added on top of the rider's own throttle, so the sum may exceed 1.
    if (burning) frame.throttle += nitro.verticalWithNitro;
    frame.topSpeed = burning ? nitro.verticalMultiplierWithNitro : drive.verticalMultiplier;
    if (playerActor) playerActor->setNitro(burning).setCanNitro(boost == Boost::ready);

    float& extra = nitro.extraNitroSpeedValue;
    // The extra speed builds up over its own time but drops back almost at once when the burn
    // ends.
    extra = burning ? GUtils::filterf(extra, nitro.extraNitroSpeedMax, nitro.extraNitroSpeedMaxTime, frame.dt)
                    : GUtils::filterf(extra, nitro.extraNitroSpeed, GUtils::perceivedAsImmediate, frame.dt);
}

}  // namespace velzar
