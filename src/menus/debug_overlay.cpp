/*
 * Builds one block of text from the game, the player, the input and the enemies, each part made by
 * its own helper. The work is done only while the logger, the player and the overlay switch are
 * all there. Updating also writes to the game: it shows or hides the logger object and passes the
 * current top speed to the player. The hour and rounding helpers are shared with the developer
 * keys.
 */
#include "menus/debug_overlay.hpp"

#include <fmt/core.h>

#include "core/device.hpp"
#include "core/text_forms.hpp"
#include "core/wraps.hpp"
#include "input/touches.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::floatText;

// Each flag keeps its place, so the letters can be told apart when some are off: A is a TV, B a
// touch device, C the menu, D the intro and E game over. A touch device in the intro shows
// "-B-D-".
std::string flagsText(const VEdevodovGameController& game) {
    const bool flags[]{GUtils::isTvDevice(), GUtils::isTouchDevice(), game.menu.menuVisible, game.race.intro,
                       game.race.gameOver};
    std::string text;
    for (char letter = 'A'; const bool flag : flags) {
        text += flag ? letter : '-';
        ++letter;
    }
    return text + "(" + floatText(game.display.recordedUpdateTime) + ")";
}

std::string speedText(const VEdevodovGameController& game, const VEdevodovActor& player) {
    const DriveState& drive = game.drive;
    // The nitro factor is applied to the displayed speed only; the player's own speed is left
    // alone.
    const float boost = player.nitro ? game.nitro.extraNitroSpeedValue : 1;
    return fmt::format("acc={} eng={}% {}m/s", floatText(GUtils::round2(drive.verticalUnfiltered)),
                       roundToInt(ratioOrZero(drive.verticalFiltered, drive.verticalMultiplier) * 100),
                       roundToInt(length(player.speed) * boost));
}

/// An automatic preset shows as a negative one.
std::string presetText(const VEdevodovGameController& game, float time) {
    const AutoPresetState& automatic = game.autoPreset;
    const float preset = game.presets.gfxPreset == -1 ? -automatic.gfxPresetAutoChange : game.presets.gfxPreset;
    // Counts down to the next automatic check and turns negative once it is overdue: a change at
    // 100 with a wait of 20 shows -5 at time 125.
    const float wait = automatic.gfxPresetLastChange + automatic.gfxPresetTimeBetweenChanges - time;
    return fmt::format("{} {}fps ({}..{}, {})", floatText(preset), roundToInt(game.display.fps),
                       roundToInt(automatic.gfxPresetAutoMinFps), roundToInt(automatic.gfxPresetAutoMaxFps),
                       floatText(GUtils::round2(wait)));
}

std::string placeText(const VEdevodovGameController& game, const VEdevodovActor& player) {
    // The scales set the precision: tenths for the hour, hundredths for the position.
    return fmt::format("{}h | {};{} | {}", roundedDownText(hourOfDay(game), 10),
                       roundedDownText(player.position.x, 100), roundedDownText(player.position.z, 100),
                       GUtils::enumToSer(controllerStatics().collisionStatus));
}

std::string touchesText() {
    std::string text = fmt::format("touches:{} ", Input::touches().size());
    for (const auto& [finger, touch] : GUtilsInput::getActiveTouches()) {
        text += "[" + GUtilsInput::toString(*touch) + "] ";
    }
    return text;
}

std::string keysText() {
    constexpr std::pair<Key, char> letters[]{{Key::Up, 'U'},    {Key::Down, 'D'},   {Key::Left, 'L'},
                                             {Key::Right, 'R'}, {Key::Return, 'E'}, {Key::Escape, 'C'},
                                             {Key::Space, 'S'}};
    std::string text;
    // Held keys add their letters in table order, not in the order of pressing, so Up with Space
    // reads "US".
    for (const auto& [key, letter] : letters) {
        if (Input::getKey(key)) text += letter;
    }
    return text;
}

std::string axesText() {
    const auto axis = [](std::string_view name) { return floatText(GUtils::round1(Input::getAxis(name))); };
    std::string text = fmt::format("X:{} Y:{} joyZ:{} joyRx:{} joyRy:{}", axis("Horizontal"), axis("Vertical"),
                                   axis("Z"), axis("RotX"), axis("RotY"));
    for (int button = 1; button <= 8; ++button) {
        // The first button starts a new line, and the others follow it after a space.
        text += fmt::format("{}B{}:{}", button == 1 ? '\n' : ' ', button, axis(fmt::format("Fire{}", button)));
    }
    return text;
}

std::string enemiesText() {
    const VEdevodovEnemyController* enemies = VEdevodovEnemyController::getInstance();
    // Without an enemy controller the last line of the overlay is empty.
    return enemies ? enemies->pickEnemyLog() : "";
}

}  // namespace

void updateDebugOverlay(VEdevodovGameController& game, float time) {
    Text* logger = game.overlay.logger.get();
    VEdevodovActor* player = game.playerActor.get();
    if (!logger || !player) return;
    // Set before the early return, so that switching the overlay off also hides the text already
    // on the screen.
    logger->object().setActive(game.overlay.loggerEnabled);
    if (!game.overlay.loggerEnabled) return;

    logger->text = fmt::format("{}{} {} | {} | {}\n{} | {}\n{}\n{}", game.overlay.customLoggerText, flagsText(game),
                               speedText(game, *player), presetText(game, time), placeText(game, *player),
                               touchesText(), keysText(), axesText(), enemiesText());
    // So that a top speed that is being tuned reaches the rider at once.
    player->setMaxSpeed({1, 1, game.drive.verticalMultiplier});
}

float hourOfDay(const VEdevodovGameController& game) {
    const DayNightState& day = game.dayNight;
    // The wrap brings an hour past the end of the day back into range, so 25.5 reads as 1.5.
    return GUtils::wrapf(
        game.calcDayNightHour(game.getPosition().z, day.dayNightFactor, day.dayNightOffset, day.dayNightHourDelta), 24);
}

std::string roundedDownText(float value, float scale) {
    // Flooring goes towards minus infinity, so at scale 100 a value of 1.239 gives 1.23, but
    // -1.234 gives -1.24.
    return floatText(std::floor(value * scale) / scale);
}

}  // namespace velzar
