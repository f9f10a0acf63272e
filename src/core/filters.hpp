// Smoothing: each call moves the value kept from the last frame part of the way to its target.
//
// The part is e * deltaTime / transitionTime, and at most all of it. A transition time of 0 gives the target at once.
#pragma once

#include "core/constants.hpp"
#include "engine/color.hpp"

namespace velzar::GUtils {

/// A negative time moves the three scalar filters away from the target; the others stand still.
float filterf(float filteredValue, float unfilteredValue, float transitionTime, float deltaTime);
/// The target is 0, `multiplier` or `-multiplier`, by the sign of `unfilteredValue`.
float digitalfilterf(float filteredValue, float unfilteredValue, float multiplier, float transitionTime,
                     float deltaTime);
/// `coef` is the part covered per second.
float cfilterf(float filteredValue, float unfilteredValue, float coef, float deltaTime);

Vec3 filter3f(Vec3 filteredValue, Vec3 unfilteredValue, float transitionTime, float deltaTime);
/// Learns the target's steady advance in `auxAdvanceVector`, ten times more slowly, so as not to lag behind it.
Vec3 filter3f_noAdvance(Vec3 filteredValue, Vec3 unfilteredValue, Vec3& auxAdvanceVector, float transitionTime,
                        float deltaTime);
/// Drops the lag along `forwardVector` and mirrors the sideways lag through the target: the chase camera's feel.
Vec3 filter3f_noForward(Vec3 filteredValue, Vec3 unfilteredValue, Vec3 forwardVector, float transitionTime,
                        float deltaTime);
Quat filter4f(Quat filteredValue, Quat unfilteredValue, float transitionTime, float deltaTime);

/// The three-channel forms keep the alpha of `filteredValue`. The other two differ only in rounding.
Color filter3c(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime);
Color filter4c(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime);
Color filterc(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime);

/// Channels are truncated, so one that rises stops short of its target.
Color32 filter3c32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime);
Color32 filter4c32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime);
Color32 filterc32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime);

}  // namespace velzar::GUtils
