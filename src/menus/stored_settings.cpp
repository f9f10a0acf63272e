/*
 * Reads settings from the store and feeds them through the same update functions that the menu
 * uses, and writes or forgets them on request. Reads are range-checked and logged, with a fallback
 * where no usable number is stored. After a restore or reset the menu's remembered choices are
 * dropped, so that its rows follow the new field values.
 */
#include "menus/stored_settings.hpp"

#include <fmt/core.h>

#include "core/wraps.hpp"
#include "engine/settings.hpp"
#include "menus/graphics_presets.hpp"
#include "menus/options_table.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

/// Several settings end up in ints, and the store is a file that anything may have written.
std::optional<float> storedNumber(std::string_view key) {
    // This is 2 to the power of 31, one more than the largest 32-bit int, hence the strict upper
    // comparison below. NaN fails both comparisons and counts as not stored.
    constexpr float intRange = 2147483648.0f;
    const std::optional<float> value = settings().getFloat(key);
    return value && *value >= -intRange && *value < intRange ? value : std::nullopt;
}

float readAndLog(const VEdevodovGameController& game, std::string_view call, int number, std::string_view key,
                 float fallback) {
    const float value = storedNumber(key).value_or(fallback);
    game.log(fmt::format("restoreSettings.{}({} / {}) --> {}", call, number, key, GUtils::floatText(value)));
    return value;
}

void forgetStoredSettings(DispatchState& dispatch) {
    using namespace StoredKey;
    for (const std::string_view key : {camera, ghost, inputPreset, gfxPreset, gfxPost, gfxBlur, autoAccel, sfxVolume,
                                       musicVolume, particles, props, musicTrack, blur, video, lights, sky, fps}) {
        settings().deleteKey(key);
    }
    settings().save();
    // These keep their values for the rest of the run, and opening a menu would store them again.
    for (const std::string_view key : {gfxPreset, gfxPost, fps}) dispatch.withheldKeys.emplace(key);
}

}  // namespace

void storeSetting(DispatchState& dispatch, std::string_view key, float value) {
    // An explicit store ends the withholding that a reset began for this key.
    dispatch.withheldKeys.erase(std::string(key));
    settings().setFloat(key, value);
    settings().save();
}

// The fallback is the value of the table's default choice, or `iferror` if the table names none;
// `muxValueGetNoDefault` goes straight to `iferror`.
float VEdevodovGameController::muxValueGet(int entry, std::string_view persistEntry, float iferror) const {
    return readAndLog(*this, "muxValueGet", entry, persistEntry, muxValueDefaultGet(entry, iferror));
}

float VEdevodovGameController::muxValueGetNoDefault(int entry, std::string_view persistEntry, float iferror) const {
    return readAndLog(*this, "muxValueGetNoDefault", entry, persistEntry, iferror);
}

void VEdevodovGameController::restoreSettings() {
    using namespace MUX_MENU_ENTRIES;
    const auto restore = [this](int number, std::string_view key, auto apply) {
        const float value = muxValueGet(number, key);
        // `storedNumber` never lets NaN through, so NaN can only come from the fallback. It means
        // there is nothing to apply, and the setting keeps its present value.
        if (!std::isnan(value)) apply(number, value);
    };
    // Three wrappers give the stages of the dispatch one signature. Each setting has to go to the
    // stage that handles its number.
    const auto firstStage = [this](int number, float value) {
        performUpdateSettingFromMenu(false, number, value, false, 0);
    };
    const auto secondStage = [this](int number, float value) {
        performUpdateSettingFromUpdate(false, number, value, false, false, 0);
    };
    const auto thirdStage = [this](int number, float value) {
        performUpdateSettingFromUpdate2(false, number, value, false, false, 0, 0);
    };

    restore(CAMERA, StoredKey::camera, firstStage);
    restore(GHOST, StoredKey::ghost, firstStage);
    restore(INPUTPRESET, StoredKey::inputPreset, firstStage);
    restore(GFXPRESET, StoredKey::gfxPreset, firstStage);
    // Comes after the graphics preset because the automatic post look depends on whether that
    // preset is very low.
    restore(GFXPOST, StoredKey::gfxPost, firstStage);
    restore(GFXBLUR, StoredKey::gfxBlur, firstStage);
    restore(AUTOACCEL, StoredKey::autoAccel, firstStage);
    restore(SFXVOLUME, StoredKey::sfxVolume, secondStage);
    restore(MUSICVOLUME, StoredKey::musicVolume, secondStage);
    restore(LIGHTS, StoredKey::lights, thirdStage);
    restore(FPS, StoredKey::fps, thirdStage);
    // Last, since the choices are worked out from the fields that the calls above have just set.
    refreshMenuOptions();
}

void VEdevodovGameController::restoreCameraSetting() {
    const std::optional<float> stored = storedNumber(StoredKey::camera);
    // With nothing stored the camera is left alone; no default is applied, unlike in
    // `restoreSettings`.
    if (!stored) return;
    performUpdateSettingFromMenu(false, MUX_MENU_ENTRIES::CAMERA, *stored, false, 0);
    refreshMenuOptions();
}

// Puts the running game back to its defaults. The stored values are forgotten only with
// `saveAction`; otherwise they survive and the next restore brings them back.
void VEdevodovGameController::resetSettings(bool saveAction) {
    applyStartUpGraphics(*this);
    skyVisibility.skyObjectVisibleAuto = true;

    music.musicVolume = 0.5f;
    music.sfxVolume = 0.75f;
    // The static copy has to be updated along with the member, or the two volumes would differ.
    controllerStatics().globalSfxVolume = music.sfxVolume;
    lights.lightMode = true;
    // Preset 1 is wrapped by the number of camera presets, in case there are fewer than two.
    performCameraChange(GUtils::wrapi(1, view.cameraPresets), !race.intro, 1);
    updateInputPreset(0);

    refreshMenuOptions();
    if (saveAction) forgetStoredSettings(dispatch);
}

}  // namespace velzar
