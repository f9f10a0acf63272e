#include "core/script.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/strings.hpp"

namespace velzar::GUtilsScript {
namespace {

std::shared_ptr<Status> orNew(std::shared_ptr<Status> status) {
    return status ? std::move(status) : std::make_shared<Status>();
}

std::shared_ptr<Handler> handlerOf(const Status& status, const Command& cmd) {
    return cmd.id >= 0 && cmd.id < std::ssize(status.handlers) ? status.handlers[cmd.id] : nullptr;
}

// Handlers are held while they run, because one may rebuild the table that it is in.
int dispatch(Status& status, const Command& cmd) {
    if (const auto before = status.preHandler) before->handle(status, cmd);
    const auto handler = cmd.id == unknownId ? status.unknownHandler : handlerOf(status, cmd);
    return handler ? handler->handle(status, cmd) : 0;
}

std::string nameOf(const Status& status, const Command& cmd) {
    if (cmd.id < 0) return cmd.args.value_or("");
    const auto handler = handlerOf(status, cmd);
    return handler ? handler->command.value_or("") : "-";
}

void reportFailure(Status& status, const Command& cmd, int line, const std::exception_ptr& error) {
    std::string details = GUtils::errorText(error);
    if (const auto handler = status.exceptionHandler) {
        try {
            status.exception = error;
            handler->handle(status, cmd);
            return;
        } catch (...) {
            details = GUtils::errorText(std::current_exception()) + ", previous exception: " + details;
        }
    }
    Log::error(fmt::format(
        "{0}performCommandForImpl: Exception {1} while processing '{2}', source:({3} / {4}), whole command: {2}, "
        "exception: {5}",
        status.instance.get() ? GUtils::typeNamePref(status.instance) : "-", GUtils::errorTypeName(error),
        nameOf(status, cmd), status.where, line, details));
}

}  // namespace

Status& initStatus(Status& status) {
    status.commandIds.clear();
    status.handlers.assign(maxHandlers, nullptr);
    status.count = 0;
    return status;
}

Status& init(Status& status, MaybeText command, std::shared_ptr<Handler> handler) {
    if (!command || !handler || status.count < 0 || status.count >= std::ssize(status.handlers)) return status;
    handler->command = std::string(*command);
    status.commandIds.put(*handler->command, status.count);
    status.handlers[status.count++] = std::move(handler);
    return status;
}

Status& init(Status& status, std::shared_ptr<Handler> handler) {
    return handler ? init(status, handler->command, handler) : status;
}

Status& finishInitStatus(Status& status) {
    status.handlers.resize(std::max(status.count, 0));
    return status;
}

std::shared_ptr<Status> initStatus(std::shared_ptr<Status> status) {
    status = orNew(std::move(status));
    initStatus(*status);
    return status;
}

std::shared_ptr<Status> init(std::shared_ptr<Status> status, MaybeText command, std::shared_ptr<Handler> handler) {
    if (!command) return status;
    if (!status) status = initStatus(nullptr);
    init(*status, command, std::move(handler));
    return status;
}

std::shared_ptr<Status> init(std::shared_ptr<Status> status, std::shared_ptr<Handler> handler) {
    return handler ? init(std::move(status), handler->command, handler) : status;
}

std::shared_ptr<Status> finishInitStatus(std::shared_ptr<Status> status) {
    status = orNew(std::move(status));
    finishInitStatus(*status);
    return status;
}

int compile(std::string_view commands, const Status* status, Script& buffer, bool unknowns) {
    std::vector<Command> kept;
    for (const std::string_view piece : GUtils::splitViews(commands, ';')) {
        const CommandText text(piece);
        if (const int* id = status ? status->commandIds.find(text.word) : nullptr) {
            kept.push_back({*id, text.argi, std::optional<std::string>(text.args)});
        } else if (unknowns) {
            kept.push_back({unknownId, unknownId, std::string(text.word)});
        }
    }
    buffer = std::make_shared<const std::vector<Command>>(std::move(kept));
    return GUtils::len(buffer);
}

int run(Status* status, const Command& cmd, int line) {
    if (!status) return 0;
    try {
        return dispatch(*status, cmd);
    } catch (...) {
        reportFailure(*status, cmd, line, std::current_exception());
        return 0;
    }
}

int run(Status* status, Script cmds) {
    if (!cmds) return 0;
    int sum = 0;
    int line = 0;
    for (const Command& cmd : *cmds) sum += run(status, cmd, line++);
    return sum;
}

}  // namespace velzar::GUtilsScript
