// Vectors and rotations as log lines show them, to one decimal: "(1.0, 2.5, 0.0)".
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/maths.hpp"

namespace velzar::GUtils {

inline std::string vectorText(Vec2 v) {
    return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
}

inline std::string vectorText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

inline std::string vectorText(Quat q) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

}  // namespace velzar::GUtils
