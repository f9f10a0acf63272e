// The game's window. It keeps `screen()` true, and shows frames at the pace that the game asks for.
#pragma once

#include "engine/maths.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/gl_window.hpp"
#include "platform/window_size.hpp"

namespace velzar {

class GameWindow {
public:
    GameWindow(WindowSize size, bool fullScreen);

    void handle(const SDL_WindowEvent& event);
    void toggleFullScreen();

    /// In the units of mouse positions, which on a high-density screen are not pixels.
    Vec2 sizeInPoints() const;
    bool isVisible() const;

    /// Shows what was drawn, and returns when the next frame is due.
    void present();

private:
    bool isFullScreen() const;
    void readSize();
    void readDisplay();

    GlWindow window_;
    FramePacer pacer_;
    int swapInterval_ = -1;
};

}  // namespace velzar
