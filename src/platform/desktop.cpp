/*
 * Sets up the window, renderer, devices and sound, then repeats one frame until a quit is
 * requested. A frame takes in the waiting events, steps the engine with them, updates the sound,
 * draws and presents. The window comes first because it makes the OpenGL context, and being
 * destroyed last it outlives the renderer.
 */
#include "platform/desktop.hpp"

#include "engine/application.hpp"
#include "platform/game_window.hpp"
#include "platform/host.hpp"
#include "platform/input_devices.hpp"
#include "platform/render/frame_renderer.hpp"
#include "platform/sound/mixer.hpp"

namespace velzar {
namespace {

void pollEvents(GameWindow& window, InputDevices& devices) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) application().quitRequested = true;
        if (event.type == SDL_WINDOWEVENT) window.handle(event.window);
        // The window has handled the event by now, so the size already reflects a resize.
        devices.handle(event, window.sizeInPoints());
    }
    if (devices.takeFullScreenToggle()) window.toggleFullScreen();
}

}  // namespace

void runOnDesktop(Engine& engine, WindowSize size, bool fullScreen) {
    describeHost();
    GameWindow window(size, fullScreen);
    render::FrameRenderer renderer;

    // The opening screen goes up before the slow preparations, whose time the game's clock then leaves out.
    engine.start();
    renderer.drawSplash();
    window.present();
    InputDevices devices;
    sound::Mixer mixer(sound::Output::speakers);
    mixer.prepare();
    renderer.warmUp();

    // Set back by one default frame, so that the first step does not get a duration near zero.
    double frameStart = hostSeconds() - FrameInput{}.duration;
    for (pollEvents(window, devices); !application().quitRequested; pollEvents(window, devices)) {
        // Measures from start to start, so the wait in `present` is part of the duration.
        const double previousStart = std::exchange(frameStart, hostSeconds());
        engine.step({static_cast<float>(frameStart - previousStart), devices.takeEvents()});
        mixer.update();
        if (window.isVisible()) {
            renderer.draw();
        } else {
            // `present` skips the swap for such a window but still waits, so the loop stays paced.
            renderer.drawPersistentTargets();
        }
        window.present();
    }
}

}  // namespace velzar
