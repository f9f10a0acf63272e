/*
 * Reads touch areas through named inputs, as buttons or as axes. Each query looks up the alias and
 * then the area by name, so an input may be defined before its area and reads as zero or not
 * pressed until that exists. `GetButtonRepeat` also records what it has reported, so asking it
 * changes later answers.
 */
#include "input/named_inputs.hpp"

#include <fmt/core.h>

#include "input/area_queries.hpp"
#include "input/auto_repeat.hpp"
#include "input/input_log.hpp"

namespace velzar::GUtilsInput {
namespace {

Area* areaOfInput(std::string_view inputname) {
    const Alias* alias = state().aliasesByName.find(inputname);
    return alias ? getAreaByName(alias->areaname) : nullptr;
}

}  // namespace

bool defineInput(std::string_view inputname, std::string_view areaname, int axisnumber, MaybeText groupname) {
    state().aliasesByName.put(inputname, {std::string(areaname), axisnumber, std::optional<std::string>(groupname)});
    if (state().logging) {
        log(fmt::format("GUtilsInput: defined input {} as {} area axis {}.", inputname, areaname, axisnumber));
    }
    return true;
}

float GetAxis(std::string_view inputname) {
    const Area* area = areaOfInput(inputname);
    if (!area) return 0;
    // `at` finds the alias, because `areaOfInput` has just done so. Axis 1 is x and 2 is y; any
    // other number reads as zero.
    const int axis = state().aliasesByName.at(inputname).axisnumber;
    if (axis == 1) return area->axes.x;
    return axis == 2 ? area->axes.y : 0;
}

bool GetButton(std::string_view inputname) {
    const Area* area = areaOfInput(inputname);
    return area && area->pressed;
}

bool GetButtonDown(std::string_view inputname) {
    const Area* area = areaOfInput(inputname);
    return area && area->pressedDown();
}

bool GetButtonUp(std::string_view inputname) {
    const Area* area = areaOfInput(inputname);
    return area && area->pressedUp();
}

bool GetButtonRepeat(std::string_view inputname, float repeatSuccesive) {
    Area* area = areaOfInput(inputname);
    if (!area || !area->pressed) return false;

    // A press not yet reported counts at once, without a delay. The record belongs to the area, so
    // of several inputs on one area only the first to ask gets this answer.
    if (area->pressedWhen > area->readPressWhen) {
        area->readPressWhen = area->pressedWhen;
        if (area->group) area->group->readPressWhen = area->group->pressedWhen;
        return true;
    }

    // The clock that stamped the press. The game clock falls behind it with every pause.
    const InputState& layer = state();
    const float now = layer.time;
    // A negative interval means the layer's own; zero is passed on as it is.
    if (!repeatIsDue(*area, now, layer.repeatInitial, repeatSuccesive < 0 ? layer.repeatSuccesive : repeatSuccesive)) {
        return false;
    }
    area->readPressWhen = now;
    if (area->group) area->group->readPressWhen = now;
    return true;
}

}  // namespace velzar::GUtilsInput
