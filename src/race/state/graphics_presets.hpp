// The player's graphics choices. Each is a value of the preset scale: 0, 0.15, 0.25, 0.5, 0.75 or 1, or else -1.
#pragma once

#include <vector>

#include "engine/material.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

struct PresetState {
    float gfxPreset = -1;  ///< -1 leaves it to the frame rate.
    float renderProps = 1;

    // Layers of the sky that only the presets switch.
    Handle<SceneObject> skyObjectGradient;
    Handle<SceneObject> skyObjectFg;
    Handle<SceneObject> skyObjectBg;

    VELZAR_FIELDS(PresetState, (), (gfxPreset, renderProps, skyObjectGradient, skyObjectFg, skyObjectBg), ())
};

/// The automatic preset steps down below a band of frame rates, and up above it. Times are game seconds.
struct AutoPresetState {
    float gfxPresetAutoChange = 0.75f;  ///< Its pick.
    bool pickOverridden = false;        ///< Full quality has been put back since the pick was applied.
    float gfxPresetAutoMinFps = 28;     ///< The band, for a target of 60.
    float gfxPresetAutoMaxFps = 55;
    float debugFps = -1;  ///< Above 0 it stands in for the measured rate.

    // The wait between two looks at the rate grows with each of them and shrinks with time, against flicker.
    float gfxPresetTimeBetweenChanges = 2.5f;
    float gfxPresetMinTimeBetweenChanges = 2.5f;
    float gfxPresetMaxTimeBetweenChanges = 25;
    float gfxPresetNoChangeVariation = -0.9f;  ///< For each second.
    float gfxPresetChangeVariation = 2.5f;     ///< For each look.
    float gfxPresetLastChange = 0;             ///< When the rate was last found outside the band.

    float lastReleaseTextUpdate = -1;

    VELZAR_FIELDS(AutoPresetState, (),
                  (gfxPresetAutoChange, gfxPresetAutoMinFps, gfxPresetAutoMaxFps, debugFps, gfxPresetTimeBetweenChanges,
                   gfxPresetMinTimeBetweenChanges, gfxPresetMaxTimeBetweenChanges, gfxPresetNoChangeVariation,
                   gfxPresetChangeVariation),
                  (pickOverridden, gfxPresetLastChange, lastReleaseTextUpdate))
};

struct PostLookState {
    float gfxPost = 0;  ///< Auto, soft, medium, strong, colors or full; -1 for none.
    float gfxBlur = 0;  ///< Auto, soft, medium or strong; -1 for none. The chase camera reads it.

    std::vector<std::shared_ptr<Material>> cameraMaterials;  ///< Scanlines; colour fringes; both with tape wobble.
    float forceLightFilter = -1;  ///< Unless negative, the brightness that makes up for the scanlines.

    float gfxPostMult = 0.66f;  ///< The strength of the colour fringes, and below that of each channel.
    float gfxPostR1Mult = 0.001f;
    float gfxPostR2Mult = 0.003f;
    float gfxPostGMult = 0.002f;

    float lastUpdateGfxPost = -1;           ///< Game time of the last refresh.
    float lapseUpdateGfxPost = 0.3f;        ///< Seconds between refreshes.
    float lastUpdateGfxPostGfxPreset = -2;  ///< The preset that the automatic look last saw.

    VELZAR_FIELDS(PostLookState, (),
                  (gfxPost, gfxBlur, cameraMaterials, forceLightFilter, gfxPostMult, gfxPostR1Mult, gfxPostR2Mult,
                   gfxPostGMult),
                  (lastUpdateGfxPost, lapseUpdateGfxPost, lastUpdateGfxPostGfxPreset))
};

}  // namespace velzar
