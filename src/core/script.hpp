// Short command scripts, "speed 20;go": compiled once against a table of words, then run by number.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/nullable.hpp"
#include "core/ordered_map.hpp"
#include "core/script_arguments.hpp"
#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace velzar::GUtilsScript {

inline constexpr int maxHandlers = 512;
inline constexpr int unknownId = -2;  ///< The `id` and `argi` of a word that has no handler.

struct Command {
    int id = -1;
    int argi = -1;                    ///< The argument as an int, or `noInteger`.
    std::optional<std::string> args;  ///< All that follows the first blank. For an unknown word, the word itself.

    bool operator==(const Command&) const = default;
};

/// A compiled script, or null for none. It is shared so that a handler may replace the script that it is running in.
using Script = std::shared_ptr<const std::vector<Command>>;

struct Status;

class Handler {
public:
    virtual ~Handler() = default;
    /// Carries the command out and returns its result. It may throw.
    virtual int handle(Status& status, const Command& cmd) = 0;

    int id = -1;                         ///< For the client: the engine never sets it.
    std::optional<std::string> command;  ///< The word under which it was registered.
};

/// One client's table of words and the state of its run. Clients derive from it to add their own.
struct Status {
    virtual ~Status() = default;

    Handle<Component> instance;  ///< The owner, whose type name begins the error lines.
    OrderedMap<std::string, int> commandIds;
    std::vector<std::shared_ptr<Handler>> handlers;  ///< By id.
    std::shared_ptr<Handler> unknownHandler;         ///< Runs the words that have no handler.
    std::shared_ptr<Handler> preHandler;             ///< Runs before every command.
    std::shared_ptr<Handler> exceptionHandler;       ///< Runs in place of the error line when a handler throws.
    std::exception_ptr exception;                    ///< What `exceptionHandler` is handling; see `GUtils::errorText`.
    std::string where;                               ///< The source of the running commands, for error lines.
    int count = -1;                                  ///< Handlers registered.
};

// A table is built by `initStatus`, one `init` for each word, and `finishInitStatus`.

Status& initStatus(Status& status);
/// Gives the word the next id. Ignored without a word or a handler, and when the table is full or finished.
Status& init(Status& status, MaybeText command, std::shared_ptr<Handler> handler);
/// Under the handler's own `command`.
Status& init(Status& status, std::shared_ptr<Handler> handler);
Status& finishInitStatus(Status& status);

/// The same for a status that may be missing, which is then created.
std::shared_ptr<Status> initStatus(std::shared_ptr<Status> status);
std::shared_ptr<Status> init(std::shared_ptr<Status> status, MaybeText command, std::shared_ptr<Handler> handler);
std::shared_ptr<Status> init(std::shared_ptr<Status> status, std::shared_ptr<Handler> handler);
std::shared_ptr<Status> finishInitStatus(std::shared_ptr<Status> status);

/// Splits at every ";" and trims nothing. Words without a handler are kept only if `unknowns`. Returns the number kept.
int compile(std::string_view commands, const Status* status, Script& buffer, bool unknowns);

/// The handler's result. An error in a handler is reported and gives 0. `line` only serves the error line.
int run(Status* status, const Command& cmd, int line);
/// Runs every command, also after one has failed, and returns the sum of the results.
int run(Status* status, Script cmds);

}  // namespace velzar::GUtilsScript
