// The programs made from the files of `shaders/`, each variant compiled once.
#pragma once

#include <map>
#include <string>
#include <vector>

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
};

class ShaderLibrary {
public:
    /// Throws `DataError` when the file is missing or does not compile.
    ShaderProgram& program(const std::string& shader, unsigned features);

private:
    struct Shader {
        std::string title;  ///< For messages.
        std::string source;
        unsigned knownFeatures = 0;  ///< The others make no difference to it.
        std::map<unsigned, ShaderProgram> variants;
    };

    std::map<std::string, Shader> shaders_;
};

}  // namespace velzar::render
