// The light of the hour: sun, fog, ambient light and the tints of the sky.
#pragma once

#include "race/state/atmosphere.hpp"

namespace velzar {

class VEdevodovGameController;

/// What a value is at the three times of day.
template <class T>
struct ByHour {
    T twilight;
    T night;
    T day;
};

/// How much there is of day, night and twilight at one angle of the day. Day and night add up to 1, as do the others.
struct Daylight {
    explicit Daylight(float angle);

    float day;
    float night;
    float clear;
    float twilight;

    bool sunIsDown() const { return day < 0.5f; }

    template <class T>
    T blend(const ByHour<T>& value) const {
        return value.twilight * twilight + (value.night * night + value.day * day) * clear;
    }
};

/// The fog and light of a clear day, with which the program begins.
void setFirstLight(const VEdevodovGameController& game);

/// Moves all lighting one step toward that of the hour on show. The `openingShot` has a stronger, harsher twilight.
void updateLighting(VEdevodovGameController& game, bool openingShot, float deltaTime);

}  // namespace velzar
