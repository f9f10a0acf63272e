/*
 * Lays touch areas over the menu lines and reads drags from them. enable defines the missing areas
 * and switches them on, disable switches them off but keeps the definitions for the next opening,
 * and the drag functions read each area's vertical axis by name.
 */
#include "menus/menu_areas.hpp"

#include <array>

#include "input/area_queries.hpp"
#include "input/areas.hpp"
#include "input/named_inputs.hpp"

namespace velzar::MenuAreas {
namespace {

constexpr int priority = 3;  // Above every control of the race.

struct Band {
    std::string_view name;
    Rect corners;  ///< xMin, yMin, xMax and yMax.
};

// Heights grow upwards. The five rows adjoin from 0.11 to 0.66 without a gap, and the two sides
// flank the current row.
constexpr std::array<Band, 7> bands{{
    {upArrow, {0.1f, 0.55f, 0.9f, 0.66f}},
    {previousRow, {0.1f, 0.47f, 0.9f, 0.55f}},
    {left, {0, 0.31f, 0.1f, 0.47f}},
    {currentRow, {0.1f, 0.31f, 0.9f, 0.47f}},
    {right, {0.9f, 0.31f, 1, 0.47f}},
    {nextRow, {0.1f, 0.22f, 0.9f, 0.31f}},
    {downArrow, {0.1f, 0.11f, 0.9f, 0.22f}},
}};

constexpr std::array rowsThenSides{upArrow, previousRow, currentRow, nextRow, downArrow, left, right};

float dragOn(std::string_view area) {
    return GUtilsInput::GetAxis(std::string(area) + "Vertical");
}

}  // namespace

void enable() {
    for (const Band& band : bands) {
        if (GUtilsInput::isDefinedAreaName(band.name)) continue;
        GUtilsInput::defineAreaAsBounds(band.name, band.corners, 0, priority, 1, GUtilsInput::Behaviour::MovingClamp);
    }
    for (const std::string_view name : rowsThenSides) GUtilsInput::enableArea(name);
}

void disable() {
    for (const std::string_view name : rowsThenSides) {
        // A menu may be closed before one was ever opened, when no area is defined yet.
        if (GUtilsInput::isDefinedAreaName(name)) GUtilsInput::disableArea(name);
    }
}

float rowDrag() {
    return dragOn(upArrow) + dragOn(previousRow) + dragOn(currentRow) + dragOn(nextRow) + dragOn(downArrow);
}

float currentRowDrag() {
    return dragOn(currentRow);
}

}  // namespace velzar::MenuAreas
