// The frame-rate modes: 30, 60, 90, 120, 144 or 240 frames a second, or -1 for the display's own rate.
#pragma once

namespace velzar {

struct SettingRequest;

/// The next mode of the cycle, or with `shift` the previous one. A value that is no mode steps like -1.
int nextPrevFrameRateMode(int targetFrameRateMode, bool shift);

/// The request's value, or without one the next mode.
void chooseFrameRate(const SettingRequest& request);

/// Falls back to 60 when nothing holds the rate down.
void capRunawayFrameRate(const SettingRequest& request);

}  // namespace velzar
