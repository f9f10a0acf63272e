/*
 * Lets handlers ask whether a setting was sent or its key, button or touch area pressed, and notes
 * each reported press in the dispatch state shared by the passes of a frame. Asking is therefore
 * not free of effects: a second question about the same press gets no.
 */
#include "menus/setting_request.hpp"

#include "core/clock.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "input/named_inputs.hpp"
#include "menus/stored_settings.hpp"

namespace velzar {
namespace {

TakenPresses& takenThisFrame(DispatchState& dispatch) {
    TakenPresses& taken = dispatch.takenPresses;
    // A new frame number drops everything taken before.
    if (taken.frame != Time::frameCount()) taken = {.frame = Time::frameCount()};
    return taken;
}

}  // namespace

void SettingRequest::store(std::string_view key, float stored) const {
    if (saveAction) storeSetting(game.dispatch, key, stored);
}

void SettingRequest::notify(const std::string& text) const {
    game.performNotification(text, 2, 1);
}

void SettingRequest::announce(const std::string& text, std::string_view logLead) const {
    notify(text);
    game.log(std::string("performNotification: ").append(logLead).append(text));
}

SettingRequest SettingRequest::press() const {
    const bool shiftHeld = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift);
    return {game, true, 0, -1, shiftHeld, GUtils::absoluteTime()};
}

std::optional<SettingRequest> SettingRequest::pressOf(Key key, std::string_view debugArea) const {
    // If the key is reported, the area is not asked about and stays available to a later pass.
    if (keyDown(key) || (!debugArea.empty() && debugButtonDown(debugArea))) return press();
    return std::nullopt;
}

std::optional<SettingRequest> SettingRequest::askedBy(int asked, Key key, std::string_view debugArea) const {
    // A match on the number returns first, so a press of the key is left untaken.
    if (number == asked) return *this;
    return pressOf(key, debugArea);
}

bool SettingRequest::keyDown(Key key) const {
    // The insertion runs only when the key is down, and fails if it was already taken. `keyHeld`
    // uses the same set, so either one blocks the other within a frame.
    return Input::getKeyDown(key) && takenThisFrame(game.dispatch).keys.insert(key).second;
}

bool SettingRequest::keyHeld(Key key) const {
    return Input::getKey(key) && takenThisFrame(game.dispatch).keys.insert(key).second;
}

bool SettingRequest::buttonDown(std::string_view name) const {
    return Input::getButtonDown(name) && takenThisFrame(game.dispatch).buttons.emplace(name).second;
}

bool SettingRequest::areaDown(std::string_view name) const {
    return GUtilsInput::GetButtonDown(name) && takenThisFrame(game.dispatch).areas.emplace(name).second;
}

bool SettingRequest::debugButtonDown(std::string_view name) const {
    return game.setup.debugMode && areaDown(name);
}

}  // namespace velzar
