/*
 * Translates between keys and their names through one table, in which a name's position is the
 * key's enum value. Both directions depend on that, so a new enum entry needs its name at the same
 * position. The compiler checks only that the two lengths agree.
 */
#include "engine/keys.hpp"

#include <algorithm>
#include <iterator>

namespace velzar {
namespace {

// clang-format off
constexpr std::string_view names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Up", "Down", "Left", "Right",
    "Return", "Keypad Enter", "Escape", "Space", "Tab", "Backspace", "Menu", "Pause",
    "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Other",
    "Mouse Left", "Mouse Right", "Mouse Middle",
    "Pad A", "Pad B", "Pad X", "Pad Y", "Pad Back", "Pad Start",
    "Pad Left Shoulder", "Pad Right Shoulder", "Pad Left Stick", "Pad Right Stick",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
};
// clang-format on
static_assert(std::size(names) == static_cast<std::size_t>(Key::Count));

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view keyName(Key key) {
    // `Count` and anything above it read as "None", which keeps the index inside the table.
    return key < Key::Count ? names[static_cast<std::size_t>(key)] : names[0];
}

std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Whole names must match, with both sides lowered: "left shift" finds `LeftShift`, while
        // "left" finds the arrow key.
        if (std::ranges::equal(names[i], name, {}, lowerCase, lowerCase)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace velzar
