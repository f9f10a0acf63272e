// The road's side of the track command language: conditions over a prop's placement values, and actions on the prop.
#pragma once

#include <functional>

#include "road/area_state.hpp"

namespace velzar::RoadCommands {

inline constexpr std::string_view layerVariable = "slides.name";

/// The most props that `repeat` makes of one cell.
inline constexpr int maxRepeatedProps = 8192;

struct ConditionState {
    std::optional<std::string> variable_name;
    float variable_num = -1;  ///< What `is` compares with. Only `get`, `set` and `value` load these two.
    std::optional<std::string> variable_str;
    bool condition_active = false;
    bool condition_value = true;
    bool condition_restrictive = true;  ///< The next comparison joins by "and", not by "or".
    float epsilon = 0.00001f;
};

struct cmd_status : GUtilsScript::Status, PropContext, ConditionState {
    bool stopped = false;          ///< `inpipelinestep` has ended this run.
    int executedCommandCount = 0;  ///< Successful `repeat` commands of all runs.

    /// Starts a run over the cell, with its layer as the loaded variable.
    void begin(PropContext&& cell);
    VEdevodov3DArea& area() const;
};

class cmd_handler : public GUtilsScript::Handler {
public:
    int handle(GUtilsScript::Status& status, const GUtilsScript::Command& cmd) final;

private:
    virtual void perform(cmd_status& run, const GUtilsScript::Command& cmd) = 0;
    /// A gated word does nothing while a condition fails.
    virtual bool isGated() const { return false; }
};

/// Null for a word that the road does not perform.
std::shared_ptr<cmd_handler> makeHandler(std::string_view word);
/// For the controller's words.
std::shared_ptr<cmd_handler> makeDummyHandler();
/// Gives the table its statistics, unknown-word and exception handlers.
void addSpecialHandlers(cmd_status& status);

/// Counts the command while the area keeps statistics.
void countCommand(const cmd_status& run, std::string_view word);
/// Reports a mistake in the commands of the run's definition: once, with its place in the track, when it was read from
/// one. `line(where)` gives the line for a source of the run, the slide or only the layer.
void reportMistake(const cmd_status& run, int level, const std::function<std::string(std::string_view where)>& line);
/// "Command 'repeat' needs a whole number, not 'x'".
void reportArgument(const cmd_status& run, std::string_view word, const GUtilsScript::Command& cmd,
                    std::string_view needs);
/// `reporter` is a type-name prefix. Words that are known to the language pass in silence.
void reportUnknown(std::string_view reporter, const cmd_status& run, std::string_view word, std::string_view whole);
void reportException(std::string_view reporter, const cmd_status& run, std::string_view word, std::string_view whole,
                     const std::exception_ptr& error);

}  // namespace velzar::RoadCommands
