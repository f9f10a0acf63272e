// One pass through a stage of the settings dispatch, as the stage's handlers see it.
#pragma once

#include <string>

#include "engine/keys.hpp"
#include "race/game_controller.hpp"

namespace velzar {

struct SettingRequest {
    VEdevodovGameController& game;
    bool saveAction = false;
    int number = 0;
    float value = -1;
    bool shift = false;
    float time = 0;
    SettingPass pass = SettingPass::setting;

    /// Only with `saveAction`.
    void store(std::string_view key, float stored) const;
    void store(std::string_view key) const { store(key, value); }

    void notify(const std::string& text) const;
    /// Logs it too, after `logLead`.
    void announce(const std::string& text, std::string_view logLead = "") const;

    // What went down in this frame, as the frame's own pass sees it. Any other pass sees nothing, or a press that the
    // frame obeys as well would count twice.
    bool keyDown(Key key) const;
    /// A named button of the engine's input.
    bool buttonDown(std::string_view name) const;
    /// A touch area.
    bool areaDown(std::string_view name) const;
    /// A touch area, in debug mode.
    bool debugButtonDown(std::string_view name) const;
};

}  // namespace velzar
