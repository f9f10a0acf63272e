/*
 * Replays a recorded run on a second rider and shades that rider by how far it is from the player.
 * replayGhost finds the two recorded points around the stage clock, interpolates between them and
 * smooths the result, with the previous pose in GhostState as the memory of the smoothing.
 * showGhost then reads the pose from the rider, so it should run after replayGhost to show the
 * same frame.
 */
#include "commands/ghost_rider.hpp"

#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "engine/scene_object.hpp"
#include "race/actor.hpp"

namespace velzar {
namespace {

using GUtils::perceivedAsImmediate;

/// Seconds by which the replay runs ahead of the clock, to make up for the lag of its smoothing.
constexpr float replayLead = 0.01f + 0.1332f;
// Part of the recorded rotation that the rider is steered towards between points: a recorded 20
// becomes a target of 15.
constexpr float rotationShare = 0.75f;

/// A damaged recording can hold numbers so large that the way between two of them overflows.
Vec3 smoothed(Vec3 shown, Vec3 target, float deltaTime) {
    const Vec3 next = GUtils::filter3f(shown, target, perceivedAsImmediate, deltaTime);
    return isFinite(next) ? next : shown;
}

}  // namespace

void replayGhost(GhostState& ghost, const VEdevodovActor& player, float stageTime, float deltaTime) {
    if (!ghost.stageRecoverList || ghost.stageRecoverList->empty()) return;
    const Recording& points = *ghost.stageRecoverList;
    const int last = static_cast<int>(points.size()) - 1;
    int& index = ghost.stageRecoverIndex;

    VEdevodovActor& rider = *ghost.playerGhost;
    rider.area = player.area;
    // A recording of a single point has last == 0 and ends here too, so points[index + 1] below
    // always exists.
    if (index < 0 || index >= last) {
        rider.position = points.back().position;
        rider.rotation = points.back().rotation;
        return;
    }

    const float time = stageTime + replayLead;
    // Advances by at most one point per call and never back, and stops at last - 1, where the
    // final pair of points begins.
    if (time >= points[index + 1].time && index + 1 < last) ++index;
    const GhostPoint& from = points[index];
    const GhostPoint& to = points[index + 1];
    // With points at 2.0 and 2.5 and a time of 2.2 the share is 0.4.
    const float share = ratioOrZero(time - from.time, to.time - from.time);

    rider.position = ghost.previousGhostPosition =
        smoothed(ghost.previousGhostPosition, GUtils::lerp(from.position, to.position, share), deltaTime);
    rider.rotation = ghost.previousGhostRotation = smoothed(
        ghost.previousGhostRotation, rotationShare * GUtils::lerp(from.rotation, to.rotation, share), deltaTime);
}

void showGhost(const GhostState& ghost, const VEdevodovActor& player, float deltaTime) {
    VEdevodovActor& rider = *ghost.playerGhost;
    const bool standing = distance(rider.position, ghost.playerGhostLastPosition) < 0.01f;
    // Being 5 away in position and 45 in rotation adds up to 0.5 + 0.5, the full alpha. Closer
    // than that, the ghost fades in proportion.
    const float apart = distance(rider.position, player.position) / 10 + distance(rider.rotation, player.rotation) / 90;
    const Color silhouette = Colors::black.withAlpha(standing ? 0 : std::min(1.0f, apart) * ghost.playerGhostAlpha);
    for (Material* material : {ghost.playerGhostBikeMaterial.get(), ghost.playerGhostBikerMaterial.get()}) {
        if (!material) continue;
        material->setColor(GUtils::filter4c(material->color(), silhouette, perceivedAsImmediate, deltaTime));
    }

    rider.object().setActive(ghost.playerGhostVisible);
    if (ghost.playerGhostVisible) {
        // The rider's own updates are kept off, so that the explicit call moves it after its pose
        // and visibility are set.
        rider.autoUpdate = rider.autoLateUpdate = false;
        rider.update();
    }
}

}  // namespace velzar
