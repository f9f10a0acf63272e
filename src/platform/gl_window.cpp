#include "platform/gl_window.hpp"

#include <string_view>

#include "platform/heap.hpp"
#include "platform/platform_error.hpp"
#include "platform/system_leaks.hpp"

namespace velzar {
namespace {

/// Sets the hints that SDL reads as it starts, and returns the flags to start it with.
Uint32 videoFor(GlWindow::Kind kind) {
    const bool offscreen = kind == GlWindow::Kind::offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // For a window, SDL turns SIGINT and SIGTERM into the same event as closing it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    return SDL_INIT_VIDEO;
}

/// Without a display SDL silently picks a driver that shows nothing.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int width, int height, Kind kind) : video_(videoFor(kind)) {
    if (!video_.started() || (kind != Kind::offscreen && !hasDisplay())) {
        throw PlatformError("there is no display to open a window on");
    }
    keepFreedMemory();
    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw PlatformError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    keepVideoDriversLoaded();
}

}  // namespace velzar
