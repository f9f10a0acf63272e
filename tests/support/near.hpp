// Approximate comparisons that print both values: `EXPECT_TRUE(isNear(actual, {1, 2, 3}))`.
#pragma once

#include <gtest/gtest.h>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace velzar {

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f);
testing::AssertionResult isNear(Color actual, Color expected, float tolerance = 1e-4f);
testing::AssertionResult isNear(Rect actual, Rect expected, float tolerance = 1e-4f);
/// A rotation and its negation are the same.
testing::AssertionResult isNear(Quat actual, Quat expected, float tolerance = 1e-4f);

}  // namespace velzar
