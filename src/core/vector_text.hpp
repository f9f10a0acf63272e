// Vectors and rotations as log lines show them, to one decimal: "(1.0, 2.5, 0.0)".
#pragma once

#include <string>

#include "engine/maths.hpp"

namespace velzar::GUtils {

/// Each component is written by `fixedText`.
std::string vectorText(Vec2 v);
std::string vectorText(Vec3 v);
std::string vectorText(Quat q);

}  // namespace velzar::GUtils
