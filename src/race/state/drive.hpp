// From throttle and steering to speed. "Vertical" is along the road and "horizontal" across it; a "filter" is a
// transition time in seconds.
#pragma once

#include "engine/scene_object.hpp"

namespace velzar {

struct DriveState {
    float horizontalFiltered = 0;  ///< The steering: -1 is full left.
    float horizontalFilter = 1.25f;
    bool digitalInput = false;  ///< Any steering or throttle counts as full.

    float verticalUnfiltered = 0;      ///< This frame's throttle.
    float verticalFiltered = 0;        ///< The speed, in road units a second. Negative when rolling back.
    float verticalMultiplier = 59.8f;  ///< The top speed.
    float verticalIdle = 0;            ///< Speed that the bike has without any throttle.
    float verticalFilter = 14;
    float verticalBrakeFilter = 3;
    bool isBraking = false;  ///< The throttle opposes the motion.

    bool outOfTarmac = false;
    float verticalLimitOutOfTarmac = 0.25f;  ///< The most throttle that counts there.
    float outOfTarmacVerticalFilterMultiplier = 1;
    float vibrationInTarmac = 0.001f;
    float vibrationOutOfTarmac = 0.011f;
    Handle<SceneObject> applyVibrationToSceneObject;  ///< Without it the rider's own object shakes.

    /// What a restart puts back: the bike stands. The steering follows the controls by itself.
    void restart() { verticalFiltered = 0; }

    float speed() const { return verticalFiltered + verticalIdle; }
    /// 1 at top speed.
    float speedRatio() const { return ratioOrZero(speed(), verticalMultiplier); }

    VELZAR_FIELDS(DriveState, (),
                  (horizontalFilter, digitalInput, verticalMultiplier, verticalIdle, verticalFilter,
                   verticalBrakeFilter, verticalLimitOutOfTarmac, outOfTarmacVerticalFilterMultiplier,
                   vibrationInTarmac, vibrationOutOfTarmac, applyVibrationToSceneObject),
                  (horizontalFiltered, verticalUnfiltered, verticalFiltered, isBraking, outOfTarmac))
};

}  // namespace velzar
