// The atmosphere's step in every frame: the sky follows the rider, the day moves on with the road, and light and
// particles follow the day.
#include "commands/every_nth.hpp"
#include "commands/lighting.hpp"
#include "commands/particles.hpp"
#include "commands/sky.hpp"
#include "core/clock.hpp"
#include "core/filters.hpp"
#include "race/actor.hpp"
#include "race/chase_camera.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using Game = VEdevodovGameController;

constexpr float fullTurn = 2 * pi;
constexpr float hoursInADay = 24;
constexpr float openingShotLength = 290;  ///< Slides.
constexpr float skySwitchPause = 5;       ///< Seconds between two automatic changes.
constexpr float lightingSettleTime = 5;   ///< Seconds for which a new day is lit in every frame.

bool isOpeningShot(const Game& game) {
    const float z = game.getPosition().z;
    // In the intro run this holds from z 0 to just below 290; a negative z does not count.
    return game.race.intro && z >= 0 && z < openingShotLength;
}

/// The intro run shows the sky whatever the settings say, and a race after it goes back to what they say.
bool skyIsWanted(const SkyVisibilityState& shown, bool intro, float fps, float time) {
    // The order matters: the intro wins over everything, then the wish to hide again after it,
    // then a fixed choice or the pause, and the frame rate comes last.
    if (intro) return true;
    if (shown.skyShownForIntro) return false;
    if (!shown.skyObjectVisibleAuto || time - shown.skyObjectVisibleAutoLastChange <= skySwitchPause) {
        return shown.skyObjectVisible;
    }
    // Two limits keep the sky from flickering: with a minimum of 25 and a maximum of 40, 30 frames
    // a second leave a shown sky shown and a hidden one hidden.
    return shown.skyObjectVisible ? fps >= shown.skyObjectVisibleAutoMinFps : fps > shown.skyObjectVisibleAutoMaxFps;
}

void switchSkyByFrameRate(Game& game, float time) {
    SkyVisibilityState& shown = game.skyVisibility;
    const bool wanted = skyIsWanted(shown, game.race.intro, game.display.fps, time);
    // The time stamp and `changeSkyVisible` belong to real changes only, so an unchanged wish must
    // not restart the pause.
    if (wanted == shown.skyObjectVisible) return;
    // Must be read before the next line overwrites the field.
    const bool hiddenByChoice = !shown.skyObjectVisible && !shown.skyObjectVisibleAuto;
    shown.skyObjectVisible = wanted;
    shown.skyObjectVisibleAutoLastChange = time;
    game.changeSkyVisible(wanted);
    // The field that says whether the sky is shown is the choice too, when the choice is not automatic.
    if (game.race.intro) shown.skyShownForIntro = hiddenByChoice;
}

SkyRide skyRideOf(const Game& game, float deltaTime) {
    SkyRide ride;
    ride.centre = game.object().position();
    ride.steering = game.drive.horizontalFiltered;
    ride.deltaTime = deltaTime;
    ride.distance = game.drive.speed() * deltaTime;
    ride.openingShot = isOpeningShot(game);
    if (const Camera* camera = game.view.cameraRenderer.get()) {
        const auto* chase = camera->object().getComponent<VEdevodovCamera>();
        ride.roadUp = chase ? chase->getFollowRoadRotationFiltered() * axisUp : camera->object().up();
    }
    if (const VEdevodovActor* rider = game.playerActor.get()) {
        if (const auto road = rider->roadTransformAt(rider->position)) ride.roadYaw = road->eulerRotation.y;
    }
    return ride;
}

void followWithHorizon(const Game& game, float deltaTime) {
    const VEdevodov3DArea* road = game.getArea();
    if (!game.skyVisibility.horizonObjectVisible || !game.sky.horizonObject || !game.view.cameraRenderer || !road) {
        return;
    }
    if (const SceneObject* farthest = road->fartherTransform()) {
        placeHorizon(*game.sky.horizonObject, *farthest, game.playerActor->object().position(), deltaTime);
    }
}

void followWithSky(Game& game, float deltaTime) {
    SkyVisibilityState& shown = game.skyVisibility;
    if (shown.skyObjectVisible ||
        everyNth(shown.skyUpdateNthUpdateWhenNotVisible, shown.skyUpdateNthUpdatesWhenNotVisible)) {
        const SkyRide ride = skyRideOf(game, deltaTime);
        placeDome(game.sky, ride);
        followWithHorizon(game, deltaTime);
        // True ends the step here; on false, and in the frames that a hidden sky skips, the sun is
        // held in place below.
        if (turnSkyLayers(game.sky, game.sun, ride)) return;
    }

    holdSun(game.sky, game.sun, game.object().position());
    SpriteRenderer* disc = game.sun.skyLightsSunObjectMaterial.get();
    if (disc && !shown.skyObjectVisible) {
        disc->color =
            GUtils::filter4c(disc->color, Colors::white.withAlpha(0), GUtils::perceivedAsImmediate, deltaTime);
    }
}

void advanceDay(DayNightState& day, float z, float deltaTime) {
    // The angle is not wrapped at a full turn, so the filter sees no jump at midnight; a jump in
    // the offset, as from the word `hour`, is smoothed.
    const float angle = Game::calcDayNightFactor(z, day.dayNightFactor, day.dayNightOffset);
    day.dayNightOffsetCurrentValue = GUtils::filterf(day.dayNightOffsetCurrentValue, angle, 0.75f, deltaTime);
}

/// It is highest by day and, as the moon, by night.
void raiseSun(const SunState& sun, float dayAngle, float deltaTime) {
    SceneObject* light = sun.skyLightsObject.get();
    if (!light) return;
    const float height = std::cos(dayAngle);
    // The square makes both ends of the day high: an angle of 0 and one of pi both add 65, and pi
    // / 2 adds 0.
    const Quat target = fromEuler(sun.skyLightsObjectBaseRotation + Vec3(65 * height * height, 0, 0));
    light->setLocalRotation(GUtils::filter4f(light->localRotation(), target, 0.5f, deltaTime));
}

bool lightingIsDue(DayNightState& day, float time) {
    return time < day.lightingUpdateNthUpdatesDisabledUntil ||
           everyNth(day.lightingUpdateNthUpdate, day.lightingUpdateNthUpdates);
}

}  // namespace

void VEdevodovGameController::initSky() {
    if (sky.skyObject) skyVisibility.skyObjectVisible = sky.skyObject->activeSelf();
    if (sky.horizonObject) skyVisibility.horizonObjectVisible = sky.horizonObject->activeSelf();
    skyVisibility.original_skyUpdateNthUpdatesWhenNotVisible = skyVisibility.skyUpdateNthUpdatesWhenNotVisible;
    fog.atStartUp = {fog.fogNearFactorMultiplier, fog.fogFarFactorMultiplier, fog.fogColorOverride};
    if (dayNight.adjustGlobalLight) setFirstLight(*this);
}

void VEdevodovGameController::beginDay() {
    dayNight.lightingUpdateNthUpdatesDisabledUntil = GUtils::absoluteTime() + lightingSettleTime;
    const float hour = race.intro ? dayNight.introRaceStartHour : dayNight.defaultRaceStartHour;
    // The race starts at z 0, and `immediate` puts the filtered angle straight at the starting
    // hour instead of letting it drift there from its former value.
    dayNight.dayNightOffset = calcDayNightOffset(hour, dayNight.dayNightHourDelta, 0, dayNight.dayNightFactor, true);
}

// Order counts: visibility is settled before the sky is placed, and the day's angle is advanced
// before the sun is raised by it.
bool VEdevodovGameController::updateSkyAndDayNightCycle(float deltaTime, float time) {
    switchSkyByFrameRate(*this, time);
    followWithSky(*this, deltaTime);

    advanceDay(dayNight, getPosition().z, deltaTime);
    raiseSun(sun, dayNight.dayNightOffsetCurrentValue, deltaTime);
    // `lightingIsDue` stands first so that its count goes on even when the light objects are
    // missing.
    if (lightingIsDue(dayNight, time) && sun.skyLightsParentObject && sun.skyLightsObject) {
        updateLighting(*this, isOpeningShot(*this), deltaTime);
    }

    updateParticles(*this, deltaTime);
    return true;
}

float VEdevodovGameController::calcDayNightOffset(float hourOfDay24h, float hourbase, float z, float factor,
                                                  bool immediate) {
    const float angle = GUtils::wrapf(hourOfDay24h - hourbase, hoursInADay) / hoursInADay * fullTurn;
    // Stores the angle, not the offset, because `advanceDay` filters this value towards offset
    // plus z times factor.
    if (immediate) dayNight.dayNightOffsetCurrentValue = angle;
    return angle - z * factor;
}

float VEdevodovGameController::calcDayNightFactor(float z, float factor, float offset) {
    return offset + z * factor;
}

float VEdevodovGameController::calcDayNightProportion(float z, float factor, float offset) {
    return calcDayNightFactor(z, factor, offset) / fullTurn;
}

float VEdevodovGameController::calcDayNightHour(float z, float factor, float offset, float hourbase) {
    // Not wrapped: with a base of 12, an angle of 1.57 gives 18, and three times that gives 30
    // rather than 6.
    return hourbase + calcDayNightProportion(z, factor, offset) * hoursInADay;
}

void VEdevodovGameController::recalculateDayNightFor(float newFactor) {
    dayNight.dayNightFactor = newFactor;
    // Pins the default starting hour to z 0, so under the new factor the hour at the rider's place
    // may shift.
    dayNight.dayNightOffset =
        calcDayNightOffset(dayNight.defaultRaceStartHour, dayNight.dayNightHourDelta, 0, newFactor);
}

}  // namespace velzar
