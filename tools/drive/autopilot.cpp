#include "drive/autopilot.hpp"

namespace velzar::drive {

void Autopilot::ride(FrameInput& input) {
    input.events.emplace_back(NamedAxisEvent{"Vertical", 1});
}

void Autopilot::letGo(FrameInput& input) {
    input.events.emplace_back(NamedAxisEvent{"Vertical", 0});
}

}  // namespace velzar::drive
