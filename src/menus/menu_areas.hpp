// The touch areas that lie over the lines of an open menu.
#pragma once

#include <string_view>

namespace velzar::MenuAreas {

inline constexpr std::string_view upArrow = "menu+2.vbutt";
inline constexpr std::string_view previousRow = "menu+1.vbutt";
inline constexpr std::string_view currentRow = "menu.vbutt";
inline constexpr std::string_view nextRow = "menu-1.vbutt";
inline constexpr std::string_view downArrow = "menu-2.vbutt";
inline constexpr std::string_view left = "menuIz.vbutt";
inline constexpr std::string_view right = "menuDe.vbutt";

/// The first call defines them.
void enable();
void disable();

/// How far the touches on the five rows have moved up, in fractions of the screen.
float rowDrag();
float currentRowDrag();

}  // namespace velzar::MenuAreas
