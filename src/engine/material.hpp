// Materials: a shader, how it blends, and the values of its named slots.
#pragma once

#include <map>
#include <string_view>

#include "engine/texture.hpp"

namespace velzar {

enum class Blend { opaque, cutout, alpha, additive };
BOOST_DESCRIBE_ENUM(Blend, opaque, cutout, alpha, additive)

/// Renderers share a material: give an object its own before changing it for that object alone.
struct Material : Asset {
    static constexpr std::string_view mainColor = "_Color";
    static constexpr std::string_view mainTexture = "_MainTex";

    template <class T>
    using Slots = std::map<std::string, T, std::less<>>;

    std::string shader = "lit";  ///< A file of `shaders/`, without its ending.
    Blend blend = Blend::opaque;
    bool fog = true;
    bool doubleSided = false;
    bool depthTest = true;
    bool background = false;    ///< Behind everything else, however near its mesh is: the sky.
    bool aroundCamera = false;  ///< Its meshes stand at the camera, unturned, wherever their objects are: a skyline.
    int order = 0;              ///< Among materials that blend alike, a higher one is drawn later.

    Slots<Color> colors;
    Slots<float> floats;
    Slots<Vec4> vectors;
    Slots<std::shared_ptr<Texture>> textures;

    /// Where a scene file gave it, such as "scene/post.yaml:3", so that the renderer can name the line of a mistake
    /// that only its shaders reveal. Empty for what a model or the code made from nothing; a copy keeps its
    /// original's, under its own name, since its slots came from that line.
    struct Origin {
        std::string place;        ///< Of its name.
        std::string shaderPlace;  ///< Of its `shader` key.
        /// Of each slot that it gave, under its kind ("colors", "floats", "vectors" or "textures"): one name may
        /// stand under two, on two lines.
        Slots<Slots<std::string>> slotPlaces;
    };
    Origin origin;

    /// A slot that was never set reads as white, 0, zero or none.
    Color color(std::string_view slot = mainColor) const;
    float number(std::string_view slot) const;
    Vec4 vector(std::string_view slot) const;
    std::shared_ptr<Texture> texture(std::string_view slot = mainTexture) const;

    void setColor(std::string_view slot, Color value);
    void setColor(Color value) { setColor(mainColor, value); }
    void setFloat(std::string_view slot, float value);
    void setVector(std::string_view slot, Vec4 value);
    void setTexture(std::string_view slot, std::shared_ptr<Texture> value);

    VELZAR_FIELDS(Material, (),
                  (shader, blend, fog, doubleSided, depthTest, background, aroundCamera, order, colors, floats, vectors,
                   textures),
                  ())
};

}  // namespace velzar
