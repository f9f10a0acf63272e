#include "platform/process.hpp"

#include <csignal>

namespace velzar {

void ignoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velzar
