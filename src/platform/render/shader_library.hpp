// The programs made from the files of `shaders/`, each variant compiled once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/material.hpp"
#include "platform/render/gl_object.hpp"

namespace velzar::render {

/// Each is a macro of the same name in capitals, so that a variant pays only for what it uses.
namespace ShaderFeature {
inline constexpr unsigned textured = 1;
inline constexpr unsigned fog = 2;
inline constexpr unsigned cutout = 4;
inline constexpr unsigned additive = 8;
inline constexpr unsigned background = 16;
inline constexpr unsigned spotLight = 32;
inline constexpr unsigned points = 64;
}  // namespace ShaderFeature

/// A uniform that takes its value from the material's slot of the same name.
struct ShaderSlot {
    std::string name;
    GLenum type;
    GLint location;
};

struct ShaderProgram {
    GlProgram program;
    std::vector<ShaderSlot> slots;
    std::set<const Material*> checked;  ///< Whose slots were compared with it.
};

class ShaderLibrary {
public:
    /// The material's shader for those features. Throws `DataError` when the file is missing, naming the line of the
    /// scene file that names it, or when it does not compile. Names once each slot of the material that the shader
    /// does not take as it was given, and each property that the shader needs and the material leaves unset.
    ShaderProgram& program(const Material& material, unsigned features);

private:
    struct Shader {
        std::string title;  ///< For messages.
        std::string source;
        unsigned knownFeatures = 0;       ///< The others make no difference to it.
        std::vector<std::string> needed;  ///< Without a value, these would spoil the picture.
        std::map<unsigned, ShaderProgram> variants;
        /// The type of the uniform of that name that a variant declares, or 0, for each that was asked.
        std::map<std::pair<unsigned, std::string>, GLenum> declared;
    };

    Shader& shaderOf(const Material& material);
    void checkSlots(const Material& material, Shader& shader, unsigned features, const ShaderProgram& program);
    GLenum declaredType(Shader& shader, unsigned features, const std::string& name);
    void report(const std::string& line);

    std::map<std::string, Shader> shaders_;
    std::set<std::string> reported_;
};

}  // namespace velzar::render
