// A small interpreter of variables and conditions, "if lap;is 3;set 5", over a client that owns the variables.
#pragma once

#include <any>
#include <string>

#include "core/ordered_map.hpp"
#include "core/strings.hpp"

namespace velzar::GUtilsScript {

/// The registers through which the processor and its client exchange the current variable.
struct Variable {
    std::optional<std::string> name;
    float num = 0;
    std::optional<std::string> str;
};

class IProcessor {
public:
    virtual ~IProcessor() = default;

    /// Gets every word that is not the processor's own, with the current variable's value. True when it was handled.
    virtual bool onCommandProcessorCommand(std::string_view command, MaybeText arg_string, float arg_numeric,
                                           const std::any& context) = 0;
    /// Reads, writes or (with neither flag) selects the variable. True when it exists.
    virtual bool onCommandProcessorVariable(bool getvalue, bool setvalue, Variable& variable,
                                            const std::any& context) = 0;
    /// True for a known word, which is no error even when it was not handled.
    virtual bool onCommandCheck(std::string_view command) = 0;
};

/// Its words are var, if, and, or, is, isnot, else, endif, get and set. A condition guards only get and set.
class Processor {
public:
    /// The client must outlive the processor.
    explicit Processor(IProcessor& client) : inpipeline_client(&client) {}

    /// Commands separated by ";".
    void process(const std::any& context, MaybeText commands);
    /// An error is logged and ends the list.
    void process(const std::any& context, const GUtils::Texts& commands);

    /// Each logs an error when the client does not know the variable.
    void performCommandsVarExist(MaybeText input, Variable& variable, const std::any& context);
    /// `input` is the variable's name; blank keeps the current one.
    void performCommandsVarGet(MaybeText input, Variable& variable, const std::any& context);
    /// `input` is the new value; blank keeps the current one.
    void performCommandsVarSet(MaybeText input, Variable& variable, const std::any& context);

    IProcessor* inpipeline_client;
    bool inpipeline_enabled = true;  ///< This and the next two are for the client.
    int inpipeline_step = 0;
    int inpipeline_mask = 6;
    bool inpipeline_stats_enabled = false;
    OrderedMap<std::string, int> inpipeline_stats;  ///< How often each "cmd.<word>" ran.

private:
    struct Condition;

    void interpret(std::string_view entry, Condition& condition, Variable& variable, const std::any& context);
    void askClient(bool getvalue, bool setvalue, Variable& variable, const std::any& context);
};

}  // namespace velzar::GUtilsScript
