/*
 * Forwards each frame callback to `update`, which ignores repeats for one time.
 */
#include "input/touch_event_system.hpp"

#include "input/touches.hpp"

namespace velzar {

void GTouchEventSystem::onFrame() {
    GUtilsInput::update();
}

}  // namespace velzar
