// The variables through which commands read and change the values that a prop is placed from.

#include "core/logging.hpp"
#include "road/area.hpp"
#include "road/command_handlers.hpp"

namespace velzar {
namespace {

// The value is a pointer to member, so one constant table serves whichever area is passed to
// `findVariable`.
struct VectorVariable {
    std::string_view name;
    Vec3 AreaPipeline::*value;
};

/// Each is three variables: "position.x", "position.y" and "position.z".
constexpr VectorVariable vectorVariables[] = {
    {"position", &AreaPipeline::inlocalposition_before}, {"delta", &AreaPipeline::inlocalposition_after},
    {"rotation", &AreaPipeline::inlocalrotation},        {"scale", &AreaPipeline::inlocalscale_before},
    {"randomposition", &AreaPipeline::inrandomposition}, {"randomrotation", &AreaPipeline::inrandomrotation},
    {"randomscale", &AreaPipeline::inrandomscale},
};

// Returns a pointer into `values`, through which the caller reads or writes, or null for an
// unknown name.
float* findVariable(AreaPipeline& values, std::string_view name) {
    const std::size_t dot = name.find('.');
    // Just one character may follow the first dot. "position.y" has its dot at 8 and a size of 10,
    // so it passes; "position" and "position.xy" do not.
    if (dot == std::string_view::npos || dot + 2 != name.size()) return nullptr;
    // 'x', 'y' and 'z' are consecutive, so they give 0, 1 and 2.
    const int axis = name.back() - 'x';
    if (axis < 0 || axis > 2) return nullptr;
    for (const VectorVariable& variable : vectorVariables) {
        if (variable.name == name.substr(0, dot)) return &(values.*variable.value)[axis];
    }
    return nullptr;
}

void reportVariable(const RoadCommands::cmd_status& run, std::string_view problem) {
    // `problem` is either empty or ends in ", ", as the sentence continues right after it.
    const std::string line = "performCommandsFor: variable " + run.variable_name.value_or("") + " " +
                             std::string(problem) + "is unknown or does not exist.";
    RoadCommands::reportMistake(run, GUtils::ERROR, [&](std::string_view /*where*/) { return line; });
}

}  // namespace

// With both flags false this only tells whether the variable exists. False means that nothing was
// loaded or written.
bool VEdevodov3DArea::performCommandsVarProcess(bool get, bool set, cmd_status& run) {
    if (run.variable_name == RoadCommands::layerVariable) {
        if (get) {
            run.variable_num = static_cast<float>(run.designLine);
            run.variable_str = run.designInfo ? std::optional(run.designInfo->name) : std::nullopt;
        }
        // The layer can be read but not set, so `set` on it is reported as a failure.
        return !set;
    }

    float* value = run.variable_name ? findVariable(*this, *run.variable_name) : nullptr;
    if (!value) return false;
    if (get) {
        run.variable_num = *value;
        // The text form is loaded along with the number, since `is` may match either.
        run.variable_str = GUtils::floatToSer(*value);
    }
    if (set) *value = run.variable_num;
    return true;
}

void VEdevodov3DArea::performCommandsVarExist(MaybeText input, cmd_status& run) {
    // The name is kept even if it is unknown, and the loaded number and text stay as they were.
    run.variable_name = input;
    if (!performCommandsVarProcess(false, false, run)) reportVariable(run, "");
}

void VEdevodov3DArea::performCommandsVarGet(MaybeText input, cmd_status& run) {
    // Without an argument it reads the variable already selected, as in "var scale.x; get".
    if (!GUtils::isBlank(input)) run.variable_name = input;
    if (!performCommandsVarProcess(true, false, run)) reportVariable(run, "cannot be read, ");
}

void VEdevodov3DArea::performCommandsVarSet(MaybeText input, cmd_status& run) {
    // Without an argument the number loaded last is written: "get position.x; var scale.x; set"
    // copies position.x to scale.x. With one, the argument also becomes the loaded value that a
    // later `is` compares with.
    if (!GUtils::isBlank(input)) {
        run.variable_str = input;
        run.variable_num = GUtils::parseFloatWithDot(input);
    }
    if (!performCommandsVarProcess(false, true, run)) reportVariable(run, "cannot be writen, ");
}

}  // namespace velzar
