#include "platform/process.hpp"

#include <csignal>
#include <initializer_list>

namespace velzar {
namespace {

void passOver(int /*signal*/) {}

}  // namespace

void passOverWriteSignals() {
    // Caught rather than ignored: an ignored signal stays ignored in every program that this one starts (the opener of
    // an address, and what that opens), while a caught one is back at its default there.
    struct sigaction action {};
    action.sa_handler = passOver;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &action, nullptr);
}

}  // namespace velzar
