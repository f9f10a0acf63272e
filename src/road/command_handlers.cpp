/*
 * Performs the words of the track command language on the props of one cell. The handlers have no
 * fields: what passes from one word to the next, such as the loaded variable, the condition and
 * the props, lives in `cmd_status`. `begin` must load a cell before the first word runs, and
 * `handle` then decides for each word whether `perform` is reached. `makeHandler` finds a handler
 * by its word, and the report functions at the end phrase the mistakes for compiled and uncompiled
 * runs alike.
 */
#include "road/command_handlers.hpp"

#include <fmt/core.h>

#include "core/logging.hpp"
#include "engine/scene.hpp"
#include "road/area.hpp"
#include "road/command_words.hpp"

namespace velzar::RoadCommands {
namespace {

using GUtilsScript::Command;

// Base of the words that a failing condition skips. The condition words must not derive from it: a
// skipped `else` or `endif` could never end the failing branch.
class gated_handler : public cmd_handler {
    bool isGated() const final { return true; }
};

// Variables

class cmd_var final : public cmd_handler {
    // Selects the variable without loading its value, so a following `is` still compares with what
    // was loaded before.
    void perform(cmd_status& run, const Command& cmd) override { run.area().performCommandsVarExist(cmd.args, run); }
};

class cmd_get final : public gated_handler {
    void perform(cmd_status& run, const Command& cmd) override { run.area().performCommandsVarGet(cmd.args, run); }
};

class cmd_set final : public gated_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        // What it writes would leave the prop nowhere.
        if (!GUtils::isBlank(cmd.args) && !std::isfinite(GUtils::parseFloatWithDot(cmd.args))) {
            reportArgument(run, "set", cmd, "a number");
        }
        run.area().performCommandsVarSet(cmd.args, run);
    }
};

class cmd_value final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        // For a text that is no integer this stores `noInteger`, which `matches` refuses as an
        // argument, so such a value can be matched by its text alone.
        run.variable_num = static_cast<float>(cmd.argi);
        run.variable_str = cmd.args;
    }
};

// Conditions

void openCondition(cmd_status& run, const Command& cmd, bool restrictive) {
    // Only the name is selected here. In "get position.x; if position.x; is 2" it is the `get`
    // that loads the number. The layer needs no `get` at first, since `begin` has loaded it.
    run.area().performCommandsVarExist(cmd.args, run);
    run.condition_active = true;
    run.condition_restrictive = restrictive;
}

bool matches(const cmd_status& run, const Command& cmd) {
    // The number matches within `epsilon`, so 1.000001 passes `is 1`. An argument such as "1.5" is
    // no integer and can match only as text, against the form that the variable was loaded in.
    const bool sameNumber =
        cmd.argi != GUtilsScript::noInteger && std::abs(run.variable_num - static_cast<float>(cmd.argi)) < run.epsilon;
    return sameNumber || cmd.args == run.variable_str;
}

void combine(cmd_status& run, bool holds) {
    // Set here as well, so that an `is` without an `if` before it also opens a condition.
    run.condition_active = true;
    // Comparisons join strictly from left to right, without precedence. On layer 2, "if
    // slides.name; is 1; or slides.name; is 2" goes from true to true && false = false, and then
    // to false || true = true.
    run.condition_value = run.condition_restrictive ? run.condition_value && holds : run.condition_value || holds;
}

class cmd_if final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        openCondition(run, cmd, true);
        // True is neutral for "and", so the first comparison alone decides. It also drops the
        // result of an earlier `if`: there is one flat state, so conditions do not nest.
        run.condition_value = true;
    }
};

class cmd_and final : public cmd_handler {
    // Unlike `if`, this and `or` keep the result so far and choose only how the next comparison
    // joins it.
    void perform(cmd_status& run, const Command& cmd) override { openCondition(run, cmd, true); }
};

class cmd_or final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override { openCondition(run, cmd, false); }
};

class cmd_is final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override { combine(run, matches(run, cmd)); }
};

class cmd_isnot final : public cmd_handler {
    // The comparison is negated before it is joined, not the joined result.
    void perform(cmd_status& run, const Command& cmd) override { combine(run, !matches(run, cmd)); }
};

class cmd_else final : public cmd_handler {
    void perform(cmd_status& run, const Command& /*cmd*/) override {
        // Negates the joined result of all comparisons so far, not just the last one.
        run.condition_value = !run.condition_value;
        // Joining by "and" lets a further `is` narrow the else branch; by "or" it would widen it.
        run.condition_active = run.condition_restrictive = true;
    }
};

class cmd_endif final : public cmd_handler {
    void perform(cmd_status& run, const Command& /*cmd*/) override {
        run.condition_active = false;
        // Back to the values that a run starts with, so that a later comparison does not inherit
        // this result.
        run.condition_value = run.condition_restrictive = true;
    }
};

// Actions

/// Reports an argument that is no integer, which the word then reads as `GUtilsScript::noInteger`.
void checkInteger(const cmd_status& run, std::string_view word, const Command& cmd) {
    if (cmd.argi == GUtilsScript::noInteger) reportArgument(run, word, cmd, "a whole number");
}

class cmd_inpipelinestep final : public gated_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        checkInteger(run, "inpipelinestep", cmd);
        // On any other step this ends the run for the cell: `handle` then lets no word through,
        // `endif` included, until the next `begin`. Commands that follow the word therefore act on
        // that one step.
        run.stopped = run.area().inpipelinestep != cmd.argi;
    }
};

class cmd_enable_inpipelinemask final : public gated_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        checkInteger(run, "enable.inpipelinemask", cmd);
        // Adds bits and clears none: a mask of 1 with the argument 4 becomes 5. The mask belongs
        // to the area, so `begin` does not reset it for the next cell.
        run.area().inpipelinemask |= cmd.argi;
    }
};

class cmd_cancel final : public gated_handler {
    void perform(cmd_status& run, const Command& /*cmd*/) override {
        const int step = run.area().inpipelinestep;
        if (step != PipelineStep::spawned && step != PipelineStep::beforeTransform) return;
        // Both fields are emptied as they are read, because the cell goes back to the caller after
        // the run and must not hold handles to removed props.
        SceneObjects dropped = std::exchange(run.sceneObjects, std::nullopt).value_or(SceneObjects());
        dropped.emplace_back(std::exchange(run.sceneObject, nullptr));
        for (const Handle<SceneObject> prop : dropped) {
            if (prop) VEdevodov3DArea::removeGameObject(*prop);
        }
    }
};

class cmd_repeat final : public gated_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        checkInteger(run, "repeat", cmd);
        if (run.area().inpipelinestep == PipelineStep::spawned && run.sceneObjects) {
            run.sceneObjects = repeated(*run.sceneObjects, times(run, cmd));
            ++run.executedCommandCount;
        } else if (!run.sceneObject) {
            const auto line = [&](std::string_view z) {
                return fmt::format(
                    "Command repeat requires to be called with sources defined, when z = {} and design = ({}) {}", z,
                    run.designLine, GUtils::textOf(run.designInfo));
            };
            // The first text has "?" for z and so is the same for all slides of the layer; the
            // real z is filled in only by the second.
            velzar::reportMistake(run.attr, ".command", GUtils::WARN, line("?"),
                                  [&] { return line(std::to_string(run.z)); });
        }
    }

    /// The limit is on the whole cell, so that one `repeat` after another cannot multiply it either.
    static int times(const cmd_status& run, const Command& cmd) {
        const int wanted = roundToInt(trackStatics().propsProportion * static_cast<float>(cmd.argi));
        // With 100 props in the cell the limit is 8192 / 100 = 81, so "repeat 100" at a proportion
        // of 1 gives 8100 props. The `max` keeps an empty list from dividing by zero.
        const int limit = maxRepeatedProps / std::max(1, static_cast<int>(run.sceneObjects->size()));
        if (wanted <= limit) return wanted;
        const std::string what = fmt::format("Command repeat is limited to {} props", maxRepeatedProps);
        velzar::reportMistake(run.attr, ".command", GUtils::WARN, what,
                              [&] { return fmt::format("{}, at {}", what, run.where); });
        return limit;
    }

    static SceneObjects repeated(const SceneObjects& props, int times) {
        SceneObjects all;
        for (const Handle<SceneObject> prop : props) {
            if (!prop) continue;
            all.push_back(prop);
            // Counting starts at 1 because the original is the first of `times`: 3 gives the prop
            // and two clones, directly after it in the list. With 1 or less the original still
            // stays.
            for (int copy = 1; copy < times; ++copy) all.emplace_back(scene().clone(*prop));
        }
        return all;
    }
};

/// Tilts the prop to the slope of its layer's ground.
class cmd_laydown_autorotation final : public gated_handler {
    void perform(cmd_status& run, const Command& /*cmd*/) override {
        if (run.area().inpipelinestep != PipelineStep::afterTransform || !run.sceneObject) return;
        if (!run.designInfo || !run.designInfo->positionCurve) {
            // In an uncompiled run `performText` catches this and reports it as a mistake of the
            // command.
            throw std::invalid_argument("the layer has no position curve");
        }
        const AnimationCurve& ground = *run.designInfo->positionCurve;
        const float x = run.area().inlocalposition.x;
        // The fall of the ground over one unit of length, centred on the prop; positive when the
        // ground descends towards larger x.
        const float drop = ground.evaluate(x - 0.5f) - ground.evaluate(x + 0.5f);
        // Level ground has a drop of 0, and atan2 gives 90 degrees, so the roll is 0. A drop of 1
        // gives 45 - 90 = -45, and a rise of 1 gives 135 - 90 = 45.
        const float roll = std::atan2(1.0f, drop) * radiansToDegrees - 90;
        // A curve value that is not a number would otherwise spoil the rotation of the prop.
        if (!std::isfinite(roll)) return;
        // Multiplied on the right, so the roll is about the prop's own z axis and adds to the
        // rotation it already has.
        run.sceneObject->setLocalRotation(run.sceneObject->localRotation() * fromEuler(0, 0, roll));
    }
};

// The table's own handlers

class cmd_dummy final : public cmd_handler {
    void perform(cmd_status& /*run*/, const Command& /*cmd*/) override {}
};

class cmd_preHandler final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        // The id serves as an index into `words`, which relies on `initCommands` registering them
        // in that order. This handler is not gated, so a word that a condition skips can be
        // counted too.
        if (cmd.id >= 0 && cmd.id < std::ssize(TrackCommands::words)) countCommand(run, TrackCommands::words[cmd.id]);
    }
};

class cmd_unknown final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        // The empty word of a definition without commands comes here for every cell.
        if (!cmd.args || cmd.args->empty()) return;
        reportUnknown(GUtils::typeNamePref(*this), run, *cmd.args, *cmd.args);
    }
};

class cmd_exception final : public cmd_handler {
    void perform(cmd_status& run, const Command& cmd) override {
        const bool hasWord = cmd.id >= 0 && cmd.id < std::ssize(TrackCommands::words);
        // Without a valid id there is no word to look up, and the argument text stands in for it.
        const std::string word = hasWord ? std::string(TrackCommands::words[cmd.id]) : cmd.args.value_or("");
        const std::string whole = hasWord && cmd.args ? word + " " + *cmd.args : word;
        reportException(GUtils::typeNamePref(*this), run, word, whole, run.exception);
    }
};

// Gives each handler type a plain function of one signature, so that the table below can be
// constexpr and creates no handler until its word is looked up.
template <class Handler>
std::shared_ptr<cmd_handler> make() {
    return std::make_shared<Handler>();
}

struct Word {
    std::string_view word;
    std::shared_ptr<cmd_handler> (*makeHandler)();
};

// A word that is absent here gets null from `makeHandler`: the compiled table then takes a dummy
// for it, and an uncompiled run passes it to `reportUnknown`.
constexpr Word performedWords[] = {
    {"var", make<cmd_var>},
    {"get", make<cmd_get>},
    {"set", make<cmd_set>},
    {"value", make<cmd_value>},
    {"if", make<cmd_if>},
    {"and", make<cmd_and>},
    {"or", make<cmd_or>},
    {"is", make<cmd_is>},
    {"isnot", make<cmd_isnot>},
    {"else", make<cmd_else>},
    {"endif", make<cmd_endif>},
    {"inpipelinestep", make<cmd_inpipelinestep>},
    {"enable.inpipelinemask", make<cmd_enable_inpipelinemask>},
    {"cancel", make<cmd_cancel>},
    {"laydown.autorotation", make<cmd_laydown_autorotation>},
    {"repeat", make<cmd_repeat>},
};

}  // namespace

void cmd_status::begin(PropContext&& cell) {
    static_cast<PropContext&>(*this) = std::move(cell);
    // A compiled run reuses one status for all cells, so a condition left open by the previous
    // cell must be wiped here. `executedCommandCount` is outside this part and keeps adding up.
    static_cast<ConditionState&>(*this) = {.variable_name = std::string(layerVariable)};
    // Loads the layer's number and name into the fresh state. It reads `designLine` and
    // `designInfo`, so the cell must have been moved in first.
    area().performCommandsVarProcess(true, false, *this);
    stopped = false;
    where = fmt::format("z={}, designLine={}", z, designLine);
}

VEdevodov3DArea& cmd_status::area() const {
    // The cast is unchecked: `instance` must have been set to the area before `begin` or any
    // handler runs.
    return static_cast<VEdevodov3DArea&>(*instance);
}

int cmd_handler::handle(GUtilsScript::Status& status, const Command& cmd) {
    auto& run = static_cast<cmd_status&>(status);
    const bool conditionFails = run.condition_active && !run.condition_value;
    // A stopped run blocks every word, a failing condition only the gated ones.
    if (!run.stopped && !(conditionFails && isGated())) perform(run, cmd);
    return 0;
}

std::shared_ptr<cmd_handler> makeHandler(std::string_view word) {
    for (const Word& performed : performedWords) {
        if (performed.word == word) return performed.makeHandler();
    }
    return nullptr;
}

std::shared_ptr<cmd_handler> makeDummyHandler() {
    return make<cmd_dummy>();
}

void addSpecialHandlers(cmd_status& status) {
    status.preHandler = make<cmd_preHandler>();
    status.unknownHandler = make<cmd_unknown>();
    status.exceptionHandler = make<cmd_exception>();
}

void countCommand(const cmd_status& run, std::string_view word) {
    VEdevodov3DArea& area = run.area();
    if (!area.inpipelinestatsEnabled) return;
    ++area.inpipelinestats["cmd." + std::string(word)];
    if (run.designInfo) ++area.inpipelinestats["line." + run.designInfo->name];
    if (run.attr) ++area.inpipelinestats["attr." + toUtf8(run.attr->name)];
}

// Commands run for every prop placed, so these lines stand for all the slides at which one command fails.

void reportMistake(const cmd_status& run, int level, const std::function<std::string(std::string_view where)>& line) {
    // The line is built first with the layer alone, which makes it equal for all slides of that
    // layer, and then with the exact place.
    velzar::reportMistake(run.attr, ".command", level, line(fmt::format("designLine={}", run.designLine)),
                          [&] { return line(run.where); });
}

void reportArgument(const cmd_status& run, std::string_view word, const GUtilsScript::Command& cmd,
                    std::string_view needs) {
    reportMistake(run, GUtils::ERROR, [&](std::string_view where) {
        return fmt::format("Command '{}' needs {}{}, source:({})", word, needs,
                           cmd.args ? fmt::format(", not '{}'", *cmd.args) : "", where);
    });
}

void reportUnknown(std::string_view reporter, const cmd_status& run, std::string_view word, std::string_view whole) {
    // Uncompiled runs come here with the controller's words too, as `makeHandler` has no handler
    // for them.
    if (TrackCommands::isKnownCommand(word)) return;
    reportMistake(run, GUtils::ERROR, [&](std::string_view where) {
        return fmt::format("{}performCommandForImpl: Unknown command '{}', source:({}), whole command: {}", reporter,
                           word, where, whole);
    });
}

void reportException(std::string_view reporter, const cmd_status& run, std::string_view word, std::string_view whole,
                     const std::exception_ptr& error) {
    reportMistake(run, GUtils::ERROR, [&](std::string_view where) {
        return fmt::format(
            "{}performCommandForImpl: Exception {} while processing '{}', source:({}), whole command: {}, exception: "
            "{}",
            reporter, GUtils::errorTypeName(error), word, where, whole, GUtils::errorText(error));
    });
}

}  // namespace velzar::RoadCommands
