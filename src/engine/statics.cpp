#include "engine/statics.hpp"

#include <vector>

namespace velzar {
namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::addStaticsReset(void (*reset)()) {
    resets().push_back(reset);
}

void resetStatics() {
    // A destructor can bring other state back to life, which then joins the list.
    while (!resets().empty()) {
        const auto reset = resets().back();
        resets().pop_back();
        reset();
    }
}

}  // namespace velzar
