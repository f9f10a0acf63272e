// Where the points of a plane map lie in the scene.
#pragma once

#include "engine/maths.hpp"

namespace velzar {

constexpr Vec3 onGround(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace velzar
