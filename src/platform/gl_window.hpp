// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace velzar {

/// Keeps parts of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

    bool started() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

class GlWindow {
public:
    enum class Kind { windowed, fullScreen, offscreen };

    /// Throws `PlatformError` without a display or without OpenGL ES 3.0.
    GlWindow(const std::string& title, int width, int height, Kind kind);

    SDL_Window* handle() const { return window_.get(); }

private:
    SdlSubsystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace velzar
