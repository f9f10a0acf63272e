// Makes materials, and puts textures on their slots. Each function returns the material.
#pragma once

#include <memory>
#include <string_view>

#include "engine/material.hpp"

namespace velzar::GUtilsTexture {
struct Descriptor;
}

namespace velzar::GUtilsMaterial {

inline constexpr std::string_view DEFAULT_NAME = "No name";
inline constexpr std::string_view MAIN_TEXTURE = Material::mainTexture;
inline constexpr std::string_view BUMP_TEXTURE = "_BumpMap";
inline constexpr std::string_view PARALLAX_TEXTURE = "_ParallaxMap";
inline constexpr std::string_view LIGHT_TEXTURE = "_LightMap";
inline constexpr std::string_view DEFAULT_TEXTURE = MAIN_TEXTURE;
inline constexpr std::string_view DEFAULT_SHADER = "Mobile/VertexLit";

using MaterialPtr = std::shared_ptr<Material>;

/// Gives it the default name.
MaterialPtr _material(MaterialPtr instance);
/// A copy, which shares the textures.
MaterialPtr material(const Material& reference);
/// A shader is known by its name alone. One that does not exist is reported when the material is first drawn.
MaterialPtr material(std::string_view shaderName = DEFAULT_SHADER);

MaterialPtr texture(MaterialPtr material, std::shared_ptr<Texture> surface,
                    std::string_view assignAs = DEFAULT_TEXTURE);
/// The descriptor remembers the material, but not the slot.
MaterialPtr texture(MaterialPtr material, GUtilsTexture::Descriptor& descriptor,
                    std::string_view assignAs = DEFAULT_TEXTURE);

}  // namespace velzar::GUtilsMaterial
