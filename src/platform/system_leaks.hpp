// How a build with the leak checker tells the system's own leaks from ours.
#pragma once

namespace velzar {

/// Keeps the video driver modules that are loaded now (Mesa's EGL driver and its DRI drivers) in memory until the
/// process ends, in a build with the leak checker; elsewhere it does nothing. They leak a little when they are unloaded
/// at exit, and the leak checker, which runs after that, cannot even name their module. Kept loaded, what they hold
/// stays reachable, so that a leak report means one of ours. For after the first OpenGL context has been made.
void keepVideoDriversLoaded();

}  // namespace velzar
