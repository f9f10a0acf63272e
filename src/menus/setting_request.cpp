#include "menus/setting_request.hpp"

#include "engine/input.hpp"
#include "input/named_inputs.hpp"
#include "menus/stored_settings.hpp"

namespace velzar {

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

bool SettingRequest::keyDown(Key key) const {
    return pass == SettingPass::frame && Input::getKeyDown(key);
}

bool SettingRequest::buttonDown(std::string_view name) const {
    return pass == SettingPass::frame && Input::getButtonDown(name);
}

bool SettingRequest::areaDown(std::string_view name) const {
    return pass == SettingPass::frame && GUtilsInput::GetButtonDown(name);
}

bool SettingRequest::debugButtonDown(std::string_view name) const {
    return game.setup.debugMode && areaDown(name);
}

}  // namespace velzar
