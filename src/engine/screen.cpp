/*
 * Keeps sizes at one pixel or more and the quality index within the list of levels.
 */
#include "engine/screen.hpp"

#include <algorithm>

namespace velzar {

void Screen::setResolution(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Screen::resizeWindow(int newWidth, int newHeight) {
    setResolution(newWidth, newHeight);
    windowWidth = width;
    windowHeight = height;
}

void Quality::setLevel(int index) {
    // `max` comes last so that an empty list gives 0, not -1; `level()` then returns the fallback.
    current = std::max(std::min(index, static_cast<int>(levels.size()) - 1), 0);
}

const QualityLevel& Quality::level() const {
    static const QualityLevel fallback;
    return current >= 0 && current < static_cast<int>(levels.size()) ? levels[current] : fallback;
}

}  // namespace velzar
