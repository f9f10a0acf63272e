// One pass through a stage of the settings dispatch, as the stage's handlers see it.
#pragma once

#include <optional>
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

    /// Only with `saveAction`.
    void store(std::string_view key, float stored) const;
    void store(std::string_view key) const { store(key, value); }

    void notify(const std::string& text) const;
    /// Logs it too, after `logLead`.
    void announce(const std::string& text, std::string_view logLead = "") const;

    /// How a press of this frame is applied, whichever pass takes it: with no entry or value, with the Shift held and
    /// the game clock of this frame, and stored as the player's choice.
    SettingRequest press() const;
    /// The press of `key` or, in debug mode, of the touch area `debugArea`, when one went down and no earlier pass of
    /// this frame took it.
    std::optional<SettingRequest> pressOf(Key key, std::string_view debugArea = {}) const;
    /// This request when it carries `number`, else `pressOf(key, debugArea)`.
    std::optional<SettingRequest> askedBy(int number, Key key, std::string_view debugArea = {}) const;

    // What went down in this frame, or is held, and no earlier pass of this frame took. Each takes what it reports, so
    // a press is applied once, by whichever pass asks for it first: a menu that opens or an entry of the tracks menu
    // passes a setting through the dispatch before the frame's own pass, or in a frame that makes none.
    bool keyDown(Key key) const;
    /// Keys that act in every frame while held act once in each.
    bool keyHeld(Key key) const;
    /// A named button of the engine's input.
    bool buttonDown(std::string_view name) const;
    /// A touch area.
    bool areaDown(std::string_view name) const;
    /// A touch area, in debug mode.
    bool debugButtonDown(std::string_view name) const;
};

}  // namespace velzar
