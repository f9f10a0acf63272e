// What the command words of the tracks menu's entries do: when a menu opens, on left and right, and on OK.
#include <algorithm>

#include <fmt/core.h>

#include "core/device.hpp"
#include "core/logging.hpp"
#include "engine/application.hpp"
#include "engine/settings.hpp"
#include "menus/options_table.hpp"
#include "menus/stored_settings.hpp"
#include "menus/track_start.hpp"
#include "menus/tracks_menu.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

/// The word of an entry that stands for a row of the options menu.
struct SettingWord {
    // Compared exactly, upper and lower case included.
    std::string_view word;
    MUX_MENU_ENTRIES::Number number;
    // The setting is stored under this key when the player chooses, and on opening too unless the
    // key is withheld.
    std::string_view key;
};

// The pointer leads into a static table, so it stays valid for the whole run. Null means that the
// word names no setting.
const SettingWord* settingNamed(std::string_view word) {
    static constexpr SettingWord known[]{
        {"graphics", MUX_MENU_ENTRIES::GFXPRESET, StoredKey::gfxPreset},
        {"postprocess", MUX_MENU_ENTRIES::GFXPOST, StoredKey::gfxPost},
        {"performance", MUX_MENU_ENTRIES::FPS, StoredKey::fps},
    };
    for (const SettingWord& setting : known) {
        if (setting.word == word) return &setting;
    }
    return nullptr;
}

/// An entry with none of these words is a track.
bool isCommandWord(std::string_view word) {
    // "default" is left out on purpose of the lookup: it only marks where the menu opens, so an
    // entry with that word alone is still a track. A new command has to be listed here too, or
    // performWord refuses it and its entry counts as a track.
    static constexpr std::string_view commands[]{"privacy", "country", "subdivision", "gamemode", "exit", "bike"};
    return settingNamed(word) || std::ranges::find(commands, word) != std::end(commands);
}

// One command word is enough to make an entry no track. Without any words, none_of is true and the
// entry is a track.
bool isTrack(const TrackMenuEntry& entry) {
    return std::ranges::none_of(commandWordsOf(&entry), isCommandWord);
}

// Tells the labelling of entries as the menu opens from an act of the player, because only the
// latter may store a withheld key.
enum class Occasion { opening, chosen };

// Whatever is neither FPS nor GFXPRESET is answered with gfxPost, so a further row in settingNamed
// needs a case of its own here.
float currentValue(const VEdevodovGameController& game, int number) {
    if (number == MUX_MENU_ENTRIES::FPS) return static_cast<float>(game.display.targetFrameRateMode);
    return number == MUX_MENU_ENTRIES::GFXPRESET ? game.presets.gfxPreset : game.postLook.gfxPost;
}

// Only the sign of select counts: 0 keeps the value and just finds its label, a negative one goes
// back and a positive one goes on.
MenuChoice choiceAfter(int select, float value, std::string_view title) {
    if (select == 0) return thisMenuOptions(value, title);
    return select < 0 ? prevMenuOptions(value, title) : nextMenuOptions(value, title);
}

// Finds the new choice in the options table, writes it into the entry's name, stores it and then
// applies it. With select 0 the value stays and the name is brought up to date, which is how an
// entry gets its label when the menu opens.
void stepSetting(VEdevodovGameController& game, TrackMenuEntry& entry, const SettingWord& setting, int select,
                 Occasion occasion) {
    const int row = menuRowOf(setting.number);
    const std::string title = menuRowTitle(row);
    const MenuChoice choice = choiceAfter(select, currentValue(game, setting.number), title);
    GUtils::log(menuRowReference(row) + " = " + GUtils::floatText(choice.value));
    entry.name = title + ": " + choice.label;

    // On opening the player has decided nothing, so a withheld key is left unwritten. A choice is
    // written even then.
    if (occasion == Occasion::chosen || !game.dispatch.withheldKeys.contains(setting.key)) {
        storeSetting(game.dispatch, setting.key, choice.value);
    }
    if (setting.number == MUX_MENU_ENTRIES::FPS) {
        game.performUpdateSettingFromUpdate2(false, setting.number, choice.value, false, false, 0, 0);
    } else {
        game.performUpdateSettingFromMenu(false, setting.number, choice.value, false, 0);
    }
}

void quit(VEdevodovGameController& game) {
    // On iOS the exit entry only closes the menu.
    if (!GUtils::isIOS()) {
        GUtils::log("+Application.Quit()");
        application().quitRequested = true;
    }
    game.closeTracksMenu();
}

/// False for a word that is no command.
bool performWord(VEdevodovGameController& game, int i, TrackMenuEntry& entry, std::string_view word, int select,
                 Occasion occasion) {
    if (!isCommandWord(word)) return false;
    if (const SettingWord* setting = settingNamed(word)) {
        stepSetting(game, entry, *setting, select, occasion);
    } else if (word == "privacy") {
        openAddress(game.tracksMenu.privacyUrl);
    } else if (word == "country") {
        // OK steps on like Right, whatever select says.
        game.onKeyCountryTracksMenuEntry(i, entry, Key::Right);
    } else if (word == "subdivision") {
        game.onKeySubdivisionTracksMenuEntry(i, entry, Key::Right);
    } else if (word == "gamemode") {
        // With two modes, back and forward are the same, so select is ignored and each call
        // switches over.
        game.race.gameModeArcade = !game.race.gameModeArcade;
        entry.name = game.race.gameModeArcade ? "Arcade mode" : "Race mode";
    } else if (word == "exit") {
        quit(game);
    }
    return true;  // "bike" does nothing on OK.
}

/// Returns whether any of the entry's words was a command.
bool performWords(VEdevodovGameController& game, int i, TrackMenuEntry& entry, int select, Occasion occasion) {
    bool anyCommand = false;
    for (const std::string& word : commandWordsOf(&entry)) {
        // Unlike ||, this operator does not stop early, so the words after the first command are
        // carried out as well.
        anyCommand |= performWord(game, i, entry, word, select, occasion);
    }
    return anyCommand;
}

// -1 means that no entry is remembered yet. The saved offset is not changed here, so of two
// default entries, say 2 and 5, the later one wins; with 3 remembered, neither moves the menu.
void offerAsDefault(TracksMenuState& tracks, int i) {
    const bool taken = tracks.saved_tracksMenuOffset == -1;
    GUtils::log(
        fmt::format("+default tracksMenuOffset as {} {} when tracksMenuOffset: {} and saved_tracksMenuOffset: {}", i,
                    taken ? "YES" : "NO", tracks.tracksMenuOffset, tracks.saved_tracksMenuOffset));
    if (taken) tracks.tracksMenuOffset = i;
}

void selectStoredCountry(VEdevodovGameController& game) {
    game.updateCountries(settings().getString(StoredKey::country).value_or(""));
}

void selectStoredRegion(VEdevodovGameController& game) {
    // The country's own entry may come later in the list, and without a country the stored region would be wiped.
    selectStoredCountry(game);
    game.updateSubdivisions(game.home.countryCode(), settings().getString(StoredKey::subdivision).value_or(""));
}

int stepOf(Key key) {
    if (key == Key::Left) return -1;
    return key == Key::Right ? 1 : 0;
}

}  // namespace

// A track without a road, or a road that nothing is copied into, would race the title screen's road.
std::vector<std::string> VEdevodovGameController::missingForTracks() const {
    std::vector<std::string> missing;
    bool anyTrack = false;
    for (int i = 0; i < tracksMenu.entryCount(); ++i) {
        const TrackMenuEntry* entry = tracksMenu.entryAt(i);
        if (!entry || !isTrack(*entry)) continue;
        anyTrack = true;
        // The number too, since an entry without a name is a track as well.
        if (!entry->area) {
            missing.push_back(fmt::format("needs an area for trackMenuEntries.{}, \"{}\": that is the road raced there",
                                          i, entry->name));
        }
    }
    if (anyTrack && !roadObject) missing.emplace_back("needs a roadObject: a chosen track's road is copied into it");
    // A menu without tracks is a lack only where the intro runs, since the title is then the one
    // way into a race.
    if (!anyTrack && race.intro && !setup.debugModeDisableIntros) {
        missing.emplace_back(
            "needs a track among its trackMenuEntries: every race is chosen in the title's tracks menu");
    }
    return missing;
}

// A null entry gives no words, so the loop never follows the pointer. "privacy", "gamemode" and
// "exit" wait for the player and do nothing here.
bool VEdevodovGameController::initTracksMenuEntry(int i, TrackMenuEntry* entry) {
    GUtils::log("initTracksMenuEntry: " + tracksMenuEntryToString(entry));
    for (const std::string& word : commandWordsOf(entry)) {
        if (word == "default") {
            offerAsDefault(tracksMenu, i);
        } else if (word == "country") {
            selectStoredCountry(*this);
            updateCountryInMenu(i, *entry);
        } else if (word == "subdivision") {
            selectStoredRegion(*this);
            updateSubdivisionInMenu(i, *entry);
        } else if (word == "bike") {
            updateBikeInMenu(i, *entry);
        } else if (settingNamed(word)) {
            // Step 0 keeps the stored choice and only labels and applies it.
            performWords(*this, i, *entry, 0, Occasion::opening);
        }
    }
    return true;
}

// The first word with a use for keys decides, and later ones are not asked. A track has no such
// word and gives false, which is what lets stepSideways take a Right on it as OK.
bool VEdevodovGameController::onKeyTracksMenuEntry(int i, TrackMenuEntry* entry, Key key) {
    const int step = stepOf(key);
    for (const std::string& word : commandWordsOf(entry)) {
        if (word == "country") return onKeyCountryTracksMenuEntry(i, *entry, key);
        if (word == "subdivision") return onKeySubdivisionTracksMenuEntry(i, *entry, key);
        if (word == "bike") {
            // The inner clamp brings a value from outside the range back before the step: 5 and
            // Left give 1 - 1 = 0, where clamping only the sum 4 would give 1. The ends do not
            // wrap.
            bikeSetup.currentSetup = clampTo(clampTo(bikeSetup.currentSetup, -1, 1) + step, -1, 1);
            updateBikeInMenu(i, *entry);
            return true;
        }
        if (word == "gamemode" || settingNamed(word)) {
            // A key that is neither Left nor Right has step 0, which selectedTracksMenu would take
            // for an OK, so it is swallowed here.
            if (step != 0) selectedTracksMenu(i, entry, word == "gamemode" ? 0 : step);
            return true;
        }
    }
    return false;
}

// Returns true only when a race was started. The order of the tests matters: commands are
// performed first, and the road is checked while the menu is still open, so a refused track leaves
// the player in the menu.
bool VEdevodovGameController::selectedTracksMenu(int i, TrackMenuEntry* entry, int select) {
    if (!entry || performWords(*this, i, *entry, select, Occasion::chosen) || !canStartTrack(*entry)) return false;
    // Makes the menu open at this track again after the race.
    rememberCurrentEntry(tracksMenu);
    closeTracksMenu();
    startTrack(*this, *entry);
    return true;
}

}  // namespace velzar
