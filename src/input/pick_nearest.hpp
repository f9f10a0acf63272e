// Finds the element that lies next in a direction, as an arrow key moves a focus.
#pragma once

#include <type_traits>

#include "core/nullable.hpp"
#include "input/vector3_getter.hpp"

namespace velzar::GUtilsUI {

/// The index of the element with the lowest score below `previous_min`, or -1. The score is the distance along
/// `direction` times (1 + `factor` x the radians off it). Missing elements, `except` and those `angle` degrees or more
/// off the direction do not count. A choice sets `previous_min` to its score and moves `position` along the direction
/// until it is level with the element.
template <class Elements, class T>
int pickNearestFrom(float& previous_min, const Elements& elements, Vec3& position, Vec3 direction, float angle,
                    const Vector3Getter<T>& getter, const std::type_identity_t<T>* except, float factor) {
    constexpr float leastAdvance = 0.1f;
    const Vec3 start = position;
    const Vec3 heading = normalized(direction);
    int chosen = -1;
    int index = -1;
    for (const auto& entry : elements) {
        ++index;
        const T* element = presentValue(entry);
        if (!element || element == except) continue;

        const Vec3 offset = getter.get(element) - start;
        const float along = dot(offset, heading);
        if (!(along > leastAdvance && along < previous_min)) continue;

        const float deviation = std::atan2(length(offset - heading * along), along);
        const float score = along * (1 + deviation * factor);
        if (deviation < angle * degreesToRadians && score < previous_min) {
            previous_min = score;
            chosen = index;
            position = start + heading * along;
        }
    }
    return chosen;
}

/// Without a limit.
template <class Elements, class T>
int pickNearestFrom(const Elements& elements, Vec3& position, Vec3 direction, float angle,
                    const Vector3Getter<T>& getter, const std::type_identity_t<T>* except, float factor) {
    float limit = largestFloat;
    return pickNearestFrom(limit, elements, position, direction, angle, getter, except, factor);
}

}  // namespace velzar::GUtilsUI
