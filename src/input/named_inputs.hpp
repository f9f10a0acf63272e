// Touch areas read by name, like the engine's buttons and axes. A name that stands for no area reads as false and 0.
#pragma once

#include <string_view>

#include "core/nullable.hpp"

namespace velzar::GUtilsInput {

/// `axisnumber` is 1 for x and 2 for y. Replaces an earlier input of that name.
bool defineInput(std::string_view inputname, std::string_view areaname, int axisnumber, MaybeText groupname);

/// Without the sensitivities.
float GetAxis(std::string_view inputname);
bool GetButton(std::string_view inputname);
bool GetButtonDown(std::string_view inputname);
bool GetButtonUp(std::string_view inputname);
/// True at the press, after `repeatInitial`, and then every `repeatSuccesive` seconds; negative takes the layer's.
bool GetButtonRepeat(std::string_view inputname, float repeatSuccesive = -1);

}  // namespace velzar::GUtilsInput
