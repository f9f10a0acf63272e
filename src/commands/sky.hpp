// Keeps the sky's dome, layers and sun around the rider, and turns them against the bends of the road.
#pragma once

#include <optional>

#include "race/state/atmosphere.hpp"

namespace velzar {

/// The ride, as the sky sees it in one frame.
struct SkyRide {
    Vec3 centre;                   ///< In the world.
    std::optional<Vec3> roadUp;    ///< As the camera has it; none without a camera.
    std::optional<float> roadYaw;  ///< Degrees a slide; none where the road is not laid out.
    float steering = 0;
    float deltaTime = 0;
    float distance = 0;        ///< Ridden in this frame.
    bool openingShot = false;  ///< The first stretch of the intro run, over which the clouds move faster.
};

void placeDome(const SkyState& sky, const SkyRide& ride);

/// Turns the two layers and the sun. False, with nothing done, without the second layer or the road.
bool turnSkyLayers(SkyState& sky, SunState& sun, const SkyRide& ride);

/// Keeps the sun at the bearing that it has.
void holdSun(const SkyState& sky, const SunState& sun, Vec3 centre);

/// The band stands just past the last slide and faces away from the rider.
void placeHorizon(SceneObject& horizon, const SceneObject& farthestSlide, Vec3 riderPosition, float deltaTime);

/// Back to the origin, for a new race.
void resetSky(SkyState& sky, SunState& sun);

}  // namespace velzar
