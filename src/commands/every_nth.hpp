// Work that need not be done in every frame.
#pragma once

#include "core/wraps.hpp"

namespace velzar {

/// Counts one frame. True in one of every `period`, and always for a period of 0.
inline bool everyNth(int& counter, int period) {
    counter = GUtils::wrapi(counter + 1, period);
    return counter == 0;
}

}  // namespace velzar
