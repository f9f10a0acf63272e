// Turns the scene's lights into the light that the shaders apply.
//
// The game's values swing widely: its ambient colour is the complement of the fog's, so brown under a blue sky and
// black in a white mist, and its night is a tenth of its day. Taken as they are they would muddy the art and hide the
// road. So they give the amount of light on a compressed scale, and the sky gives the hue.
#pragma once

#include "engine/lighting.hpp"
#include "platform/render/view.hpp"

namespace velzar::render {

/// The brightest light of each type. Either can be missing.
struct SceneLights {
    const Light* sun = nullptr;
    const Light* spot = nullptr;

    static SceneLights find();

    FrameUniforms uniformsFor(const View& view, Vec2 targetSize) const;
};

}  // namespace velzar::render
