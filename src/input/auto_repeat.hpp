// The timing of auto-repeat, shared by touch areas and virtual buttons.
#pragma once

namespace velzar::GUtilsInput {

/// Whether a held `button` repeats at `now`: first `initial` seconds after its press, then every `succesive` seconds.
template <class Button>
bool repeatIsDue(const Button& button, float now, float initial, float succesive) {
    const bool first = button.readPressWhen == button.pressedWhen;
    return now > button.readPressWhen + (first ? initial : succesive);
}

}  // namespace velzar::GUtilsInput
