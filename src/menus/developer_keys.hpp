// The keys of debug mode: T time, 0 pit lane, 3 to 8 road position, U and Y time of day, B motion model, O overlay and
// Z crash.
#pragma once

namespace velzar {

struct SettingRequest;

/// `press` as `SettingRequest::press` makes it; `deltaTime` is the game clock's step in this frame.
void obeyDeveloperKeys(const SettingRequest& press, float deltaTime);

}  // namespace velzar
