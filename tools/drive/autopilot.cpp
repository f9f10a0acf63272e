/*
 * Rides the game by itself, writing steering and throttle events into each frame's input. ride
 * measures the speed from the rider's movement, has chooseLane pick the cheapest position across
 * the road, and turns the way there into a wanted heading. wantedSteering converts that heading
 * into a steering value for the current steering behaviour. The chosen lane, the last position and
 * whether the axes are held carry over between frames.
 */
#include "drive/autopilot.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/time.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar::drive {
namespace {

constexpr float foresight = 2.2f;  ///< Seconds within which something counts as in the way.
constexpr float clearance = 2;     ///< Metres to keep from it, since both riders lean.
constexpr float edgeMargin = 1.7f;

/// Something to keep clear of.
struct Hazard {
    float left;
    float right;
    float secondsAway;
};

std::vector<Hazard> hazardsAhead(const VEdevodovActor& rider, float speed) {
    std::vector<Hazard> hazards;
    for (const VEdevodovActor* rival : VEdevodovEnemyController::getEnemyActors()) {
        const float gap = rival->position.z - rider.position.z;
        // Counted from 4 metres short of the rival, at the closing speed: a gap of 24 at 30
        // against 20 m/s gives 20 / 10 = 2 seconds. The floor of 1 avoids dividing by zero and
        // puts a faster rival far off in time unless it is close.
        const float seconds = std::max(gap - 4, 0.0f) / std::max(speed - rival->speed.z, 1.0f);
        // Rivals up to 3 metres behind still count, as they are alongside.
        if (gap > -3 && seconds < foresight) hazards.push_back({rival->position.x, rival->position.x, seconds});
    }
    for (int ahead = 0; ahead < toInt(speed * foresight); ++ahead) {
        const auto metres = static_cast<float>(ahead);
        for (const Rect& box : rider.area->getAABBsFor(rider.position.z + metres)) {
            // Boxes stand still, so the rider's own speed gives the time. It must not be zero
            // here, and ride only gets this far above 3.
            hazards.push_back({box.x, box.xMax(), metres / speed});
        }
    }
    return hazards;
}

float laneCost(float lane, float x, const std::vector<Hazard>& hazards) {
    float cost = 0.1f * std::abs(lane);
    for (const Hazard& hazard : hazards) {
        // Runs from 1 at contact down to 0 at the edge of foresight.
        const float urgency = 1 - hazard.secondsAway / foresight;
        const float gap = std::max(hazard.left - lane, lane - hazard.right);
        // The gap is negative inside the hazard, so cost keeps rising towards its middle. One
        // metre off, halfway through foresight, costs 20 * 0.5 * (2 - 1) = 10.
        cost += 20 * urgency * std::max(clearance - gap, 0.0f);
        const bool crossesItsPath = (x < hazard.left) != (lane < hazard.left);
        // A lane on the far side may be clear, but getting there means cutting across something
        // close, so this outweighs most detours.
        if (crossesItsPath && hazard.secondsAway < 0.9f) cost += 60 * urgency;
    }
    return cost;
}

float chooseLane(const VEdevodovActor& rider, float speed, float presentLane) {
    const Rect tarmac = rider.area->getTarmacArea(rider.position);
    const std::vector<Hazard> hazards = hazardsAhead(rider, speed);
    constexpr int lanes = 16;
    float best = 0;
    float lowestCost = infinity;
    for (int i = 0; i <= lanes; ++i) {
        const float lane = std::lerp(tarmac.x + edgeMargin, tarmac.xMax() - edgeMargin, static_cast<float>(i) / lanes);
        // The small charge for leaving the present lane stops the choice from flickering between
        // lanes of nearly equal cost.
        const float cost = laneCost(lane, rider.position.x, hazards) + 0.08f * std::abs(lane - presentLane);
        if (cost < lowestCost) {
            lowestCost = cost;
            best = lane;
        }
    }
    return best;
}

/// Degrees a slide, a moment ahead, since the steering takes that long to bite.
float bendAhead(const VEdevodovActor& rider, float speed) {
    Vec3 position;
    Quat rotation;
    Vec3 turn;
    rider.area->calculateActorTransform(rider.position + axisForward * (0.15f * speed), position, rotation, turn);
    return turn.y;
}

/// The filtered steering that holds the bend and brings the heading, in degrees, to the wanted one.
float wantedSteering(const VEdevodovGameController& game, float speed, float heading, float wantedHeading) {
    const MotionState& motion = game.motion;
    // This relies on the order of the enumerators. Here steering sets the heading itself, so the
    // error is added to the present value; below, steering sets a rate of turn.
    const bool steersTheHeading = motion.behaviour <= EnumBehaviourType::modified;
    if (steersTheHeading)
        return game.drive.horizontalFiltered + (wantedHeading - heading) / motion.horizontalMultiplier;

    constexpr float eagerness = 5;  // The share of the heading's error that goes in a second.
    const bool recentres = motion.behaviour == EnumBehaviourType::centered3D;
    const float pullBack = recentres ? wantedHeading * std::numbers::e_v<float> / motion.horizontalRecenteringTime : 0;
    const float drift =
        speed * bendAhead(*game.playerActor, speed) * motion.eulerMultiplier * motion.eulerToCarRotationMultiplier;
    const float turnAtFullLock =
        motion.frontWheelToCarRotationMultiplier * std::pow(speed, 1 - motion.frontWheelRotationSpeedPowerDamp);
    // The wanted rate makes up for recentring and for the bend's drift, then becomes a share of
    // the full rate: 10 degrees a second out of 40 is 0.25.
    return (eagerness * (wantedHeading - heading) + pullBack - drift) / turnAtFullLock;
}

void hold(FrameInput& input, float steering, float throttle) {
    input.events.emplace_back(NamedAxisEvent{"Horizontal", steering});
    input.events.emplace_back(NamedAxisEvent{"Vertical", throttle});
}

}  // namespace

void Autopilot::ride(FrameInput& input) {
    const VEdevodovGameController* game = VEdevodovGameController::instance();
    if (!game || !game->getArea() || game->race.intro || game->menu.menuVisible) return letGo(input);
    holding_ = true;

    const VEdevodovActor& rider = *game->playerActor;
    const Vec3 moved = rider.position - std::exchange(lastPosition_, rider.position);
    // A zero duration gives infinity, NaN or 0, all of which fail the speed test below. So does a
    // large jump after frames in which the position wasn't kept.
    const float speed = std::max(moved.z / std::min(input.duration, Time::longestFrame), 0.0f);
    const bool riding = speed > 3 && speed < 200 && !game->crash.crashed;
    if (!riding) return hold(input, 0, 1);

    lane_ = chooseLane(rider, speed, lane_);
    const float wantedSideSpeed = clampTo(1.7f * (lane_ - rider.position.x), -5.0f, 5.0f);
    // The floor of 20 keeps headings shallow at low speed: 5 m/s sideways asks for 14 degrees at
    // most.
    const float wantedHeading = std::atan2(wantedSideSpeed, std::max(speed, 20.0f)) * radiansToDegrees;
    const float steering = wantedSteering(*game, speed, std::atan2(moved.x, moved.z) * radiansToDegrees, wantedHeading);

    // Overdoing it makes up for the game's slow steering filter.
    constexpr float axisGain = 1.25f;
    // With 0.2 wanted and 0.1 reached, this sends (0.2 + 0.4) / 1.25 = 0.48. Once the filter
    // catches up, the excess vanishes.
    hold(input, (steering + 4 * (steering - game->drive.horizontalFiltered)) / axisGain, 1);
}

void Autopilot::letGo(FrameInput& input) {
    // Zeros go out once, on the first frame after holding, and later frames add no events.
    if (std::exchange(holding_, false)) hold(input, 0, 0);
}

}  // namespace velzar::drive
