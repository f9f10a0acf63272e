// The angle at which a crashed rider comes to rest, and the fall toward it.
#pragma once

namespace velzar::GUtils {

/// The face on which a box of this size settles: -180, -90, 0, 90 or 180 degrees.
float crashAngleInternal(float angle, float width, float length, bool sideCrash);

/// `angle` turned toward its resting angle at 360 degrees a second.
float crashAngle(float angle, float width, float length, bool sideCrash, float deltaTime);

}  // namespace velzar::GUtils
