// Turns SDL's events from keys, mouse, touch screen, accelerometer and pads into the engine's.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input_events.hpp"
#include "platform/gl_window.hpp"

namespace velzar {

class InputDevices {
public:
    InputDevices();

    /// `windowSize` is in the units of SDL's mouse positions.
    void handle(const SDL_Event& event, Vec2 windowSize);

    /// What has happened since the last call.
    std::vector<InputEvent> takeEvents() { return std::exchange(events_, {}); }

    /// Whether Alt+Enter was pressed since the last call. The game sees neither key.
    bool takeFullScreenToggle() { return std::exchange(fullScreenToggled_, false); }

private:
    /// A device and its own code for a button. Pads have their instance number, which is never negative.
    using Button = std::pair<int, int>;
    static constexpr int keyboard = -1;
    static constexpr int mouse = -2;

    struct Pad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    };

    void setButton(Button button, Key key, bool down);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void plugIn(int deviceIndex);
    void unplug(SDL_JoystickID id);
    void moveAxis(SDL_JoystickID id, int axis, float value);
    void releaseAll();

    SdlSubsystem controllers_{SDL_INIT_GAMECONTROLLER};
    SdlSubsystem sensors_{SDL_INIT_SENSOR};
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer_{nullptr, SDL_SensorClose};
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<Button, Key> held_;
    /// Indexed by the engine's number for the finger.
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> fingers_;
    std::vector<InputEvent> events_;
    bool fullScreenToggled_ = false;
};

}  // namespace velzar
