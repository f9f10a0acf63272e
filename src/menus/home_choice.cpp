// The player's country and region: two entries of the tracks menu, whose choices are stored.
#include <algorithm>

#include "core/logging.hpp"
#include "engine/settings.hpp"
#include "menus/stored_settings.hpp"
#include "menus/tracks_menu.hpp"
#include "race/game_controller.hpp"
#include "regions/regions.hpp"

namespace velzar {
namespace {

// The chosen country and region are held as indices into lists made here, so an index has a
// meaning only together with the list it was found in.
std::vector<std::string> sortedCodes(const TextMap& namesByCode) {
    std::vector<std::string> codes = namesByCode.keys();
    std::ranges::sort(codes);
    return codes;
}

int indexOfCode(const std::vector<std::string>& codes, std::string_view code, int otherwise) {
    // The wanted code is put in upper case but the list is not, so "es" finds "ES". A miss yields
    // `otherwise`, which lets each caller decide what an unknown code means.
    const auto found = std::ranges::find(codes, GUtils::toUpper(code));
    return found == codes.end() ? otherwise : static_cast<int>(found - codes.begin());
}

/// "Nothing chosen" lies between the last code and the first.
int stepped(int index, const std::vector<std::string>& codes, Key key) {
    // With three codes, Right goes 0, 1, 2, -1, 0 and Left goes from -1 to 2. With no codes `last`
    // is -1, and both keys stay at -1.
    const int last = static_cast<int>(codes.size()) - 1;
    if (key == Key::Right) return index >= last ? -1 : index + 1;
    if (key == Key::Left) return index < 0 ? last : index - 1;
    return index;
}

std::string placeText(const TextMap& namesByCode, const std::string& code) {
    if (code.empty()) return "-";
    // A code without a name is shown bare, so a stored choice stays readable.
    const std::string* name = namesByCode.find(code);
    return name ? *name + " (" + code + ")" : code;
}

void storeCode(std::string_view key, std::string code) {
    settings().setString(key, std::move(code));
    settings().save();
}

int lastRegionEntry(const TracksMenuState& tracks) {
    // Searches from the end and gives -1 when no entry carries the command word.
    for (int i = tracks.entryCount() - 1; i >= 0; --i) {
        if (std::ranges::count(commandWordsOf(tracks.entryAt(i)), "subdivision") > 0) return i;
    }
    return -1;
}

}  // namespace

void VEdevodovGameController::updateCountries(std::string_view select) {
    home.countriesByIso = GUtilsI18N::getCountries();
    home.countries = sortedCodes(home.countriesByIso);
    home.currentCountry = indexOfCode(home.countries, select, home.currentCountry);
}

void VEdevodovGameController::updateSubdivisions(std::string_view country, std::string_view select) {
    home.subdivisionsByIso = GUtilsI18N::getSubdivisionsForCountry(country);
    home.subdivisions = sortedCodes(home.subdivisionsByIso);
    // An unknown region falls back to -1 and not to the old index, which would point into another
    // country's list.
    home.currentSubdivision = indexOfCode(home.subdivisions, select, -1);
}

void VEdevodovGameController::updateCountryInMenu(int /*i*/, TrackMenuEntry& entry) const {
    entry.name = "Country: " + placeText(home.countriesByIso, home.countryCode());
}

void VEdevodovGameController::updateSubdivisionInMenu(int /*i*/, TrackMenuEntry& entry) const {
    entry.name = "Region: " + placeText(home.subdivisionsByIso, home.subdivisionCode());
    // Refreshing the label also stores the region, so whoever redraws this entry writes the
    // settings too.
    storeCode(StoredKey::subdivision, home.subdivisionCode());
}

bool VEdevodovGameController::onKeyCountryTracksMenuEntry(int i, TrackMenuEntry& entry, Key key) {
    home.currentCountry = stepped(home.currentCountry, home.countries, key);
    storeCode(StoredKey::country, home.countryCode());
    updateCountryInMenu(i, entry);
    // The new list must be in place before the region entry is refreshed below, because its label
    // and the stored code are both taken from it.
    updateSubdivisions(home.countryCode(), "");

    const int regionIndex = lastRegionEntry(tracksMenu);
    TrackMenuEntry* region = tracksMenu.entryAt(regionIndex);
    GUtils::log("esub:" + tracksMenuEntryToString(region));
    if (region) updateSubdivisionInMenu(regionIndex, *region);
    // The key is reported as handled even if it moved nothing.
    return true;
}

bool VEdevodovGameController::onKeySubdivisionTracksMenuEntry(int i, TrackMenuEntry& entry, Key key) {
    home.currentSubdivision = stepped(home.currentSubdivision, home.subdivisions, key);
    updateSubdivisionInMenu(i, entry);
    return true;
}

}  // namespace velzar
