// Samples the fingers, and the mouse as one more finger, into touch records that last from frame to frame.
#pragma once

#include <span>

#include "input/state.hpp"

namespace velzar::GUtilsInput {

/// Only the first call for a time samples, so edges last exactly one frame however many callers there are.
void update();
void update(float time);
/// With these touches in place of the device's.
void update(float time, std::span<const DeviceTouch> touches);

inline TouchMap& getActiveTouches() {
    return state().activeTouches;
}
/// These three hold what happened at the last sampling.
inline TouchMap& getBeganTouches() {
    return state().beganTouches;
}
inline TouchMap& getEndedTouches() {
    return state().endedTouches;
}
inline TouchMap& getCanceledTouches() {
    return state().canceledTouches;
}

/// Positions are pixels. Moving or lifting a finger that is not down does nothing.
void emulateMouseDown(int fingerId, Vec2 mousePosition, int mouseButton);
void emulateMouseMove(int fingerId, Vec2 mousePosition, int mouseButton);
void emulateMouseUp(int fingerId, Vec2 mousePosition, int mouseButton);

std::string toString(const Touch& touch);
std::string touchToString(const DeviceTouch& touch);
/// Only with `debug` and `verboseEvents`.
void logTouch(std::string_view action, const Touch& gtouch, const Area* garea);

}  // namespace velzar::GUtilsInput
