// Random input from every kind of device.
#pragma once

#include <cstdint>

#include "drive/driver.hpp"
#include "engine/random.hpp"

namespace velzar::soak {

/// Draws that leave the game's own random sequence alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : sequence_(seed) {}

    float between(float low, float high) { return low + (high - low) * sequence_.next(); }
    /// 0 to `count` - 1.
    int below(int count) { return std::min(toInt(between(0, static_cast<float>(count))), count - 1); }

private:
    RandomSequence sequence_;
};

/// Sends one event of a key, a pad, the mouse, a finger or the accelerometer, or else resizes the window.
void sendRandomEvent(drive::Driver& driver, Dice& dice);

/// Puts the devices and the window back to rest.
void calmDown(drive::Driver& driver);

}  // namespace velzar::soak
