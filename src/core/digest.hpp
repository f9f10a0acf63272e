// Digests of texts.
#pragma once

#include <string>
#include <string_view>

namespace velzar::GUtils {

/// 64 lower-case hexadecimal digits.
std::string sha256(std::string_view msg);

}  // namespace velzar::GUtils
