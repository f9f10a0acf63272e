// A rider for scripts. It holds the throttle open, keeps to the tarmac and goes round rivals and obstacles. It sees the
// race, but acts only through the named axes, as a player would.
#pragma once

#include "engine/engine.hpp"

namespace velzar::drive {

class Autopilot {
public:
    /// Adds this frame's steering and throttle. It lets go of both outside a race and under a menu.
    void ride(FrameInput& input);

    /// Only if it holds the axes, so that a script can use them in the menus.
    void letGo(FrameInput& input);

private:
    bool holding_ = false;
    float lane_ = 0;  ///< The x that it is making for.
    Vec3 lastPosition_;
};

}  // namespace velzar::drive
