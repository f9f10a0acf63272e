// Opening and closing the menus, and their step in each frame.
#include "core/clock.hpp"
#include "core/device.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "input/named_inputs.hpp"
#include "menus/hints.hpp"
#include "menus/menu_areas.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_lines.hpp"
#include "race/buttons.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

void prepareMenu(VEdevodovGameController& game) {
    // Also for the options menu: the entries apply the bike's setup and the graphics settings again.
    for (int i = 0; i < game.tracksMenu.entryCount(); ++i) {
        if (TrackMenuEntry* entry = game.tracksMenu.entryAt(i)) game.initTracksMenuEntry(i, entry);
    }
    if (!game.menu.tracksMenuVisible) {
        // Hot keys and the tracks menu change settings behind the back of the options menu.
        game.refreshMenuOptions();
        ignoreHeldInput(game.menuInput);
        game.menuInput.lastOkRow = -1;
    }
    MenuAreas::enable();
    if (Text* notification = game.messages.notification.get()) notification->text.clear();
}

void quietenRace(VEdevodovGameController& game) {
    game.performMuxNotification("", 0);
    setActive(game.controls.helpOverlay, false);
    for (const Handle<AudioSource> sound : {game.sounds.windSound, game.motor.engineSound, game.sounds.brakeSound,
                                            game.exhaust.nitroSound, game.sounds.outOfTarmacSound}) {
        if (sound) sound->volume = 0;
    }
}

/// Returns whether OK confirmed a row by a double press.
bool runOpenMenu(VEdevodovGameController& game, int& muxEntry, float& muxValue) {
    const MenuEvents events = readMenuInput(game.menuInput, Time::time());
    if (game.menu.tracksMenuVisible) {
        game.updateMenuTracks(Time::deltaTime(), events.muxButton, events.moveWithAxis, events.pressedOk);
        muxEntry = 0;
        return false;
    }
    game.updateMenuOptions(Time::deltaTime(), events.muxButton, events.moveWithAxis, events.pressedOk, muxEntry,
                           muxValue);
    if (!events.pressedOk) return false;
    // The release that ends a drag sends nothing, and is no first press either.
    const int row = muxEntry != 0 ? game.optionsMenu.menuOffset : -1;
    const int rowBefore = std::exchange(game.menuInput.lastOkRow, row);
    return events.soonAfterLastOk && row >= 0 && row == rowBefore;
}

bool backIsPressed() {
    return Input::getKeyDown(Key::Escape) || GUtilsInput::GetButtonDown(TouchArea::muxRight);
}

bool menuKeyIsPressed(int inputPreset) {
    if (inputPreset < 0 || inputPreset > 2) return false;
    if (inputPreset == 0 && (Input::getButtonDown("Fire7") || Input::getButtonDown("Fire8"))) return true;
    return backIsPressed() || Input::getButtonDown("Fire4") || Input::getButtonDown("Fire5") ||
           Input::getButtonDown("Fire6");
}

/// In the open menu the first Escape goes to "End Game", and the second one closes.
void obeyMenuKeys(VEdevodovGameController& game) {
    const bool mayJump = game.menu.menuVisible && !game.optionsMenu.updateMenuOptionsShowExit;
    if (!(mayJump ? backIsPressed() : menuKeyIsPressed(game.controls.inputPreset))) return;
    if (mayJump && game.showExitOptionsMenu()) {
        game.menu.menuNeedRedraw = true;
        game.optionsMenu.updateMenuOptionsShowExit = true;
    } else {
        game.toggleMenu();
    }
}

}  // namespace

bool VEdevodovGameController::initMenu() {
    for (const Handle<SceneObject> line : menu.menuLines) {
        setActive(line, menu.menuVisible);
        performUpdateMenuLine(line, "");
    }
    const bool showButtons = GUtils::isTouchDevice() && !race.intro;
    setActive(hints.menuButton, showButtons);
    setActive(hints.turboToggle, showButtons);
    return true;
}

bool VEdevodovGameController::toggleMenu(bool visible) {
    if (race.intro && !menu.tracksMenuVisible) return false;
    tracksMenu.updateMenuTracksKeyDown = false;
    tracksMenu.updateMenuTracksShowExit = false;
    optionsMenu.updateMenuOptionsShowExit = false;
    menu.menuVisible = visible;
    menu.menuNeedRedraw = true;
    if (visible) {
        prepareMenu(*this);
    } else {
        MenuAreas::disable();
    }
    GUtils::timeSpeed(visible && !race.intro ? 0 : 1);
    playMenuClick();
    return menu.menuVisible;
}

bool VEdevodovGameController::toggleMenu() {
    optionsMenu.updateMenuOptionsShowExit = false;
    optionsMenu.menuOffset = 0;
    if (menu.menuVisible && closeTracksMenu()) return false;
    return toggleMenu(!menu.menuVisible);
}

bool VEdevodovGameController::updateMenu(float /*time*/, float /*deltaTime*/, int& muxEntry, float& muxValue) {
    if (lineAnimationIsDue(menu)) toggleMenuAnimation(Time::time(), Time::deltaTime());
    updateHints(*this, Time::time());

    bool doublePressed = false;
    if (menu.menuVisible) {
        quietenRace(*this);
        doublePressed = runOpenMenu(*this, muxEntry, muxValue);
    }
    if (!menu.tracksMenuVisible) {
        muxEntry = performUpdateSettingFromMenu(true, muxEntry, muxValue, doublePressed, Time::time());
    }
    // Asked again: a restart can have ended in the tracks menu.
    if (!menu.tracksMenuVisible) obeyMenuKeys(*this);
    return race.intro || !menu.menuVisible || muxEntry != 0;
}

void VEdevodovGameController::playMenuClick() {
    if (!race.intro) playEffect(stages.menuSound, stages.menuSoundVolume);
}

}  // namespace velzar
