// One pass through a stage of the settings dispatch, as the stage's handlers see it.
#pragma once

#include <string>

#include "race/game_controller.hpp"

namespace velzar {

struct SettingRequest {
    VEdevodovGameController& game;
    bool saveAction = false;
    int number = 0;
    float value = -1;
    bool shift = false;
    float time = 0;

    /// Only with `saveAction`.
    void store(std::string_view key, float stored) const;
    void store(std::string_view key) const { store(key, value); }

    void notify(const std::string& text) const;
    /// Logs it too, after `logLead`.
    void announce(const std::string& text, std::string_view logLead = "") const;

    /// The touch area of that name went down, in debug mode.
    bool debugButtonDown(std::string_view name) const;
};

}  // namespace velzar
