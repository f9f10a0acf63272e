// Counts this program's calls of `new`.
#pragma once

#include <cstddef>

namespace velzar {

std::size_t allocationCount();

}  // namespace velzar
