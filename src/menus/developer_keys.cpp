/*
 * Checks each debug key in turn and lets it change the game state directly, then reports the
 * result as a notice or in the log. The checks are independent, so several keys can act in the
 * same frame. Keys tested with keyDown act once for a press, while held ones act again in every
 * frame. The time of day is changed through its offset or its factor, and both ways end in the
 * same report.
 */
#include "menus/developer_keys.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "engine/input.hpp"
#include "input/named_inputs.hpp"
#include "menus/debug_overlay.hpp"
#include "menus/setting_request.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

struct Jump {
    Key key;
    bool repeats;  ///< In every frame while held.
    float slides;
    const char* arrows;
};

constexpr Jump jumps[]{
    {Key::Digit3, false, -500, "<<<"}, {Key::Digit4, true, -137, "<<"}, {Key::Digit5, true, -7, "<"},
    {Key::Digit6, true, 7, ">"},       {Key::Digit7, true, 137, ">>"},  {Key::Digit8, false, 500, ">>>"},
};

// One turn is a whole day, so the count of past days is dropped: 2.5 turns make 250, which wraps
// to 50.
int percentOfDay(const VEdevodovGameController& game) {
    const DayNightState& day = game.dayNight;
    const float turns = game.calcDayNightProportion(game.getPosition().z, day.dayNightFactor, day.dayNightOffset);
    return GUtils::wrapi(turns * 100, 100);
}

void changeCountdown(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // Shift or the held time button refills the countdown and lifts the time-up state. Otherwise
    // the countdown is cut to 1 and timeUp is left untouched.
    const bool restore = request.shift || GUtilsInput::GetButton("time.vbutt");
    if (restore) game.race.timeUp = false;
    game.timing.countdownValue = restore ? game.timing.initialCountdownValue : 1;
    game.log(restore ? "User pressed restore time" : "User pressed finish time");
}

void jumpAlongRoad(const SettingRequest& request, VEdevodovActor& player) {
    const VEdevodov3DArea* road = player.getArea();
    // A z of 500 on a road 2000 long gives 25%. Further laps count on past 100%, and without a
    // road the share is 0.
    const float laps = road ? ratioOrZero(player.position.z, static_cast<float>(road->getViewportLen())) : 0;
    for (const Jump& jump : jumps) {
        // The loop goes on after a match, so two jump keys together add up their distances.
        if (!(jump.repeats ? request.keyHeld(jump.key) : request.keyDown(jump.key))) continue;
        player.position.z += jump.slides;
        request.notify(fmt::format("Changed z position {} for player: {}\nlap:{}%, daylight cycle: {}%", jump.arrows,
                                   GUtils::floatText(player.position.z), roundedDownText(laps * 100, 100),
                                   percentOfDay(request.game)));
    }
}

void reportTimeOfDay(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // Each call moves the mark to 5 past the current time, so it keeps moving ahead while a key is
    // held.
    game.dayNight.lightingUpdateNthUpdatesDisabledUntil = request.time + 5;
    request.notify(fmt::format("Change Day-Night cycle: {}% {}h", percentOfDay(game), toInt(hourOfDay(game))));
}

void turnDay(const SettingRequest& request, float deltaTime) {
    // Scaled by the frame's time step, so the day turns at the same pace at any frame rate.
    request.game.dayNight.dayNightOffset += request.shift ? -deltaTime : deltaTime;
    reportTimeOfDay(request);
}

void stretchDay(const SettingRequest& request) {
    constexpr float growth = 1.001f;
    const float factor = request.game.dayNight.dayNightFactor;
    // Shift divides by what the plain key multiplies with, so the two undo each other. The step is
    // made per frame: 100 frames stretch the factor by about 10.5%.
    request.game.recalculateDayNightFor(request.shift ? factor / growth : factor * growth);
    reportTimeOfDay(request);
}

void switchMotionModel(const SettingRequest& request) {
    EnumBehaviourType& model = request.game.motion.behaviour;
    // Any model other than centered3D switches to centered3D.
    const bool toSimulation = model == EnumBehaviourType::centered3D;
    model = toSimulation ? EnumBehaviourType::pure3D : EnumBehaviourType::centered3D;
    request.announce(toSimulation ? "Set behaviour mode to SIM" : "Set behaviour mode to ARCADE");
}

void switchOverlay(const SettingRequest& request) {
    bool& shown = request.game.overlay.loggerEnabled;
    shown = !shown;
    // The boxes take the overlay's new value instead of being flipped themselves, so the two agree
    // even if they differed before.
    if (auto* enemies = VEdevodovEnemyController::getInstance()) enemies->contacts.debugAABB = shown;
    request.announce(shown ? "Log ENABLED" : "Log DISABLED");
}

void simulateCrash(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // Called before the message is built, so the crash flag and the animation shown are those
    // after the attempt.
    const bool began = game.performCrash();
    request.announce(fmt::format("{}{} / {}", began ? "Crash simulated " : "Crash NOT simulated (too slow to crash) ",
                                 GUtils::boolText(game.crash.crashed), game.pose.performingAnimation));
}

}  // namespace

void obeyDeveloperKeys(const SettingRequest& press, float deltaTime) {
    if (press.keyDown(Key::T) || press.debugButtonDown("time.vbutt")) changeCountdown(press);
    if (press.keyDown(Key::Digit0)) press.game.initPitlane(true);
    // Only the jumps need a player, so the other keys work without one.
    if (VEdevodovActor* player = press.game.playerActor.get()) jumpAlongRoad(press, *player);
    if (press.keyHeld(Key::U)) {
        // Control turns the same key from moving the time of day to changing the day's factor.
        if (Input::getKey(Key::LeftCtrl) || Input::getKey(Key::RightCtrl)) {
            stretchDay(press);
        } else {
            turnDay(press, deltaTime);
        }
    }
    if (press.keyHeld(Key::Y)) turnDay(press, deltaTime);
    if (press.keyDown(Key::B)) switchMotionModel(press);
    if (press.keyDown(Key::O) || press.debugButtonDown("log.vbutt")) switchOverlay(press);
    if (press.keyDown(Key::Z)) simulateCrash(press);
}

}  // namespace velzar
