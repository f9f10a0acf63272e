// An entry of the tracks menu, and the state that the road shares with the game controller.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/fields.hpp"
#include "engine/handle.hpp"
#include "engine/maths.hpp"
#include "engine/statics.hpp"

namespace velzar {

class VEdevodov3DArea;
struct Material;
struct Texture;

struct TrackMenuEntry {
    std::string name;
    std::string commands;  ///< An entry whose words name a setting is a command; any other is a track.
    std::string hooks;     ///< Binds children of slides to content hooks: "child:newQuadCenterP;other:child".
    std::shared_ptr<Texture> image;
    std::shared_ptr<Texture> imageOverlay;

    int updateSlideContents = 0;                    ///< The look that the quad hooks give: 1, 2 or neither.
    std::shared_ptr<Material> updateSlideMaterial;  ///< What they paint the slides with.
    Handle<VEdevodov3DArea> area;                   ///< Copied into the road when the track starts.
    int startingFloorTexture = 0;

    float dayNightFactor = 0.0004f;  ///< Radians of the sun's circle for each slide.
    float defaultRaceStartHour = 12;
    std::string prefix;  ///< The stem of the track's ghost keys. Empty means "stage".
    float extraNitroSpeedMax = 1.3f;
    float extraNitroSpeedMaxTime = 5;  ///< Seconds.

    std::string enemyOverwriteCriteria;  ///< "all" starts every enemy at the position below.
    Vec3 enemyPositionOverwrite;
    float enemyPositionXrandOverwrite = 0;  ///< Their random spread across the road.

    /// Everything but `commands`, which belongs to the menu. False for no entry.
    bool copyFrom(const TrackMenuEntry* entry);

    VELZAR_FIELDS(TrackMenuEntry, (),
                  (name, commands, hooks, image, imageOverlay, updateSlideContents, updateSlideMaterial, area,
                   startingFloorTexture, dayNightFactor, defaultRaceStartHour, prefix, extraNitroSpeedMax,
                   extraNitroSpeedMaxTime, enemyOverwriteCriteria, enemyPositionOverwrite, enemyPositionXrandOverwrite),
                  ())
};

struct TrackStatics {
    std::optional<TrackMenuEntry> currentTrackEntry;  ///< None until a track is chosen.
    float propsProportion = 1;                        ///< Scales the count of every `repeat` command.
    int lastCompiledCount = -1;                       ///< Commands that the road compiled last.

    VELZAR_FIELDS(TrackStatics, (), (currentTrackEntry, propsProportion, lastCompiledCount), ())
};

inline TrackStatics& trackStatics() {
    return statics<TrackStatics>();
}

}  // namespace velzar
