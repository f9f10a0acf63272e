// Whether two bones stand differently, channel by channel. All but exact: the least change counts.
#pragma once

#include <limits>

#include "engine/scene_object.hpp"

namespace velzar::GUtilsAnim {

inline constexpr float leastDifference = 10 * std::numeric_limits<float>::denorm_min();

/// The sum of the squared differences of the four components, so a rotation differs from its own negation.
inline float quaternionsDiff2(Quat a, Quat b) {
    return squaredLength(Vec3(a.x - b.x, a.y - b.y, a.z - b.z)) + (a.w - b.w) * (a.w - b.w);
}

inline bool scalesDiffer(const SceneObject& a, const SceneObject& b) {
    return distance(a.localScale(), b.localScale()) > leastDifference;
}

inline bool rotationsDiffer(const SceneObject& a, const SceneObject& b) {
    return quaternionsDiff2(a.localRotation(), b.localRotation()) > 0;
}

inline bool positionsDiffer(const SceneObject& a, const SceneObject& b) {
    return distance(a.localPosition(), b.localPosition()) > leastDifference;
}

}  // namespace velzar::GUtilsAnim
