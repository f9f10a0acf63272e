// Plays the loaded scene in a window, with sound and real devices.
#pragma once

#include "engine/engine.hpp"
#include "platform/window_size.hpp"

namespace velzar {

/// Returns when the game quits, the window is closed or a signal asks it to. Throws `PlatformError` and `DataError`.
void runOnDesktop(Engine& engine, WindowSize size, bool fullScreen);

}  // namespace velzar
