// The tracks menu, and the choices that only it offers: the bike's setup and the player's country.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "engine/ui.hpp"
#include "road/track_entry.hpp"

namespace velzar {

struct TracksMenuState {
    std::vector<std::shared_ptr<TrackMenuEntry>> trackMenuEntries;
    Handle<Image> menuImage;  ///< Shows the current entry's picture, like the next.
    Handle<Image> menuImageOverlay;
    std::string privacyUrl;  ///< A web address, or a page of the data folder.

    int tracksMenuOffset = 0;               ///< The current entry.
    int saved_tracksMenuOffset = -1;        ///< Where it opens next; -1 means at the "default" entry.
    int updateMenuTracksFrames = 0;         ///< Since it opened.
    bool updateMenuTracksKeyDown = false;   ///< Escape went down while it was open.
    bool updateMenuTracksShowExit = false;  ///< Escape has jumped to "exit"; the next one closes.

    int entryCount() const { return static_cast<int>(trackMenuEntries.size()); }
    /// Null outside the list.
    TrackMenuEntry* entryAt(int i) const { return i >= 0 && i < entryCount() ? trackMenuEntries[i].get() : nullptr; }

    VELZAR_FIELDS(TracksMenuState, (), (trackMenuEntries, menuImage, menuImageOverlay, privacyUrl),
                  (tracksMenuOffset, saved_tracksMenuOffset, updateMenuTracksFrames, updateMenuTracksKeyDown,
                   updateMenuTracksShowExit))
};

/// A setup scales the tuning values that the scene gave, which are kept here.
struct BikeSetupState {
    int currentSetup = 0;    ///< -1 for more acceleration, 1 for more top speed.
    std::string bikeInMenu;  ///< "ok" once the values below have been noted.

    float horizontalFilterOriginal = 1.25f;
    float verticalFilterOriginal = 14;
    float verticalMultiplierOriginal = 59.8f;
    float verticalLimitOutOfTarmacOriginal = 0.25f;
    float engineSoundIdlePitchOriginal = 0.18f;
    float pitchMultiplierOriginal = 2;
    float pitch75MultiplierOriginal = 4;
    float backFireProbMaxSpeedMultOriginal = 1;
    float backFireProbStationaryMultOriginal = 1;

    VELZAR_FIELDS(BikeSetupState, (), (),
                  (currentSetup, bikeInMenu, horizontalFilterOriginal, verticalFilterOriginal,
                   verticalMultiplierOriginal, verticalLimitOutOfTarmacOriginal, engineSoundIdlePitchOriginal,
                   pitchMultiplierOriginal, pitch75MultiplierOriginal, backFireProbMaxSpeedMultOriginal,
                   backFireProbStationaryMultOriginal))
};

/// The lists hold sorted codes, and an index of -1 means that nothing is chosen.
struct HomeState {
    std::vector<std::string> countries;
    TextMap countriesByIso;
    int currentCountry = -1;

    std::vector<std::string> subdivisions;  ///< Of that country.
    TextMap subdivisionsByIso;
    int currentSubdivision = -1;

    /// Both are empty when nothing is chosen.
    std::string countryCode() const { return codeAt(countries, currentCountry); }
    std::string subdivisionCode() const { return codeAt(subdivisions, currentSubdivision); }

    static std::string codeAt(const std::vector<std::string>& codes, int i) {
        return i >= 0 && i < std::ssize(codes) ? codes[i] : "";
    }

    VELZAR_FIELDS(HomeState, (), (),
                  (countries, countriesByIso, currentCountry, subdivisions, subdivisionsByIso, currentSubdivision))
};

}  // namespace velzar
