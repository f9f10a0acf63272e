/*
 * Keeps the shared `screen()` in step with the SDL window and paces the frames. Size and display
 * are read once as the window opens and again when an event reports a change. `present` passes the
 * game's wishes to the pacer, sets the driver's swap interval from its answer, swaps, and sleeps
 * until the pacer's due time.
 */
#include "platform/game_window.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/log.hpp"
#include "engine/picture_file.hpp"
#include "engine/screen.hpp"
#include "platform/host.hpp"

namespace velzar {
namespace {

constexpr const char* iconPath = "textures/icon.png";

/// Read once, as the window opens, and never shown in the game, so one too large to hold is not kept for later.
void setIcon(SDL_Window* window) {
    std::shared_ptr<Texture> read;
    try {
        read = readPicture(iconPath);
    } catch (const PictureTooLarge& refusal) {
        Log::error(fmt::format("{}; the window keeps the system's icon", refusal.what()));
        return;
    }
    const Texture& icon = *read;
    std::vector<Color32> fromTheTop;
    // Pixels are stored from the bottom row up, but SDL wants the top row first. Two rows of two,
    // 0 1 2 3, become 2 3 0 1.
    for (auto row = icon.pixels.end(); row != icon.pixels.begin(); row -= icon.width) {
        fromTheTop.insert(fromTheTop.end(), row - icon.width, row);
    }
    // The surface only borrows the pixels, so `fromTheTop` must live until it is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(fromTheTop.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// The smallest first.
std::vector<Resolution> resolutionsOf(int display) {
    std::vector<Resolution> resolutions;
    // SDL lists the largest mode first, hence the count down. Its negative result on failure
    // leaves the list empty.
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return resolutions;
}

}  // namespace

GameWindow::GameWindow(WindowSize size, bool fullScreen)
    : window_(application().productName, size.width, size.height,
              fullScreen ? GlWindow::Kind::fullScreen : GlWindow::Kind::windowed) {
    setIcon(window_.handle());
    SDL_StopTextInput();  // Or a held letter key can open an input method's list of accents.
    // No event has been handled yet, so the first frame relies on these two reads.
    readSize();
    readDisplay();
}

void GameWindow::handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) readSize();
    if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) readDisplay();
    // A window that was covered or minimised had no sync to wait for.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED) pacer_.retrySync();
}

void GameWindow::toggleFullScreen() {
    SDL_SetWindowFullscreen(window_.handle(), isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Updates the mode at once. A later event that reports the same size does not resize the
    // screen again.
    readSize();
}

Vec2 GameWindow::sizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    // At least 1 each way, so that positions can be divided by the size.
    return {std::max(width, 1), std::max(height, 1)};
}

bool GameWindow::isVisible() const {
    // A window merely covered by others still counts as visible.
    return (SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool GameWindow::isFullScreen() const {
    // SDL's desktop full-screen flag includes this bit, so the test holds for it too.
    return (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GameWindow::present() {
    pacer_.request({quality().vSyncCount, application().targetFrameRate, screen().refreshRate});
    // The field starts at -1, so the first frame sets the interval even if it is 0.
    if (swapInterval_ != pacer_.swapInterval()) {
        if (SDL_GL_SetSwapInterval(pacer_.swapInterval()) != 0) pacer_.giveUpSync();
        // Asked again, because giving up sync has turned the answer into 0. Storing that keeps a
        // refused interval from being tried each frame.
        swapInterval_ = pacer_.swapInterval();
    }
    // Without a swap nothing waits for sync. The pacer notices the fast frames after watching 16
    // of them, and its limiter takes over.
    if (isVisible()) SDL_GL_SwapWindow(window_.handle());
    const double now = hostSeconds();
    // The due time is never before `now`. At a target of 50 frames a second, a frame that ends 5
    // ms after the last due time sleeps 15 ms.
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.finishFrame(now) - now));
}

void GameWindow::readSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.handle(), &width, &height);
    Screen& state = screen();
    if (width != state.windowWidth || height != state.windowHeight) state.resizeWindow(width, height);
    state.fullScreenMode = isFullScreen() ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

void GameWindow::readDisplay() {
    const int display = SDL_GetWindowDisplayIndex(window_.handle());
    Screen& state = screen();
    SDL_DisplayMode mode;
    // SDL gives 0 for an unknown rate. The old one is then kept, as the pacer divides by it.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) state.refreshRate = mode.refresh_rate;
    if (SDL_GetDisplayDPI(display, &state.dpi, nullptr, nullptr) != 0) state.dpi = 0;
    state.resolutions = resolutionsOf(display);
}

}  // namespace velzar
