// State that is static by design. Each class keeps its own in one struct, and all of them can be reset at once, so that
// tests never depend on their order and every engine starts afresh.
#pragma once

namespace velzar {

namespace detail {
void addStaticsReset(void (*reset)());

template <class State>
struct StaticsSlot {
    static inline State* state = nullptr;

    [[gnu::noinline]] static State& create() {
        state = new State();
        addStaticsReset([] {
            const State* old = state;
            state = nullptr;
            delete old;
        });
        return *state;
    }
};
}  // namespace detail

/// The one `State`, made on first use. Do not keep the reference beyond a reset.
template <class State>
State& statics() {
    State* state = detail::StaticsSlot<State>::state;
    return state ? *state : detail::StaticsSlot<State>::create();
}

void resetStatics();

}  // namespace velzar
