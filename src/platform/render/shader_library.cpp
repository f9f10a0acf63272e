#include "platform/render/shader_library.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <sstream>

#include <fmt/core.h>
#include <fmt/format.h>

#include "engine/assets.hpp"
#include "engine/log.hpp"

namespace velzar::render {
namespace {

constexpr std::pair<unsigned, const char*> featureMacros[] = {
    {ShaderFeature::textured, "TEXTURED"},     {ShaderFeature::fog, "FOG"},
    {ShaderFeature::cutout, "CUTOUT"},         {ShaderFeature::additive, "ADDITIVE"},
    {ShaderFeature::background, "BACKGROUND"}, {ShaderFeature::spotLight, "SPOT_LIGHT"},
    {ShaderFeature::points, "POINTS"},
};

constexpr int deepestInclude = 8;

/// Expands the lines `#include "file"`, and adds each file to `files`. The compiler's messages then give a file's place
/// in that list and its own line numbers.
std::string readSource(const std::string& file, std::vector<std::string>& files, int depth = 0) {
    if (depth > deepestInclude) throw DataError(fmt::format("shaders/{}: includes itself", file));
    constexpr std::string_view directive = "#include \"";
    std::istringstream lines(assets().readFile("shaders/" + file));
    const std::size_t place = files.size();
    files.push_back(file);
    std::string source = fmt::format("#line 1 {}\n", place);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(directive)) {
            source += readSource(line.substr(directive.size(), line.rfind('"') - directive.size()), files, depth + 1);
            line = fmt::format("#line {} {}", number + 1, place);
        }
        source += line + '\n';
    }
    return source;
}

/// "shaders/lit.glsl, with 1 = lighting.glsl, 2 = common.glsl": the fault may lie in any of them.
std::string titleOf(const std::vector<std::string>& files) {
    std::string title = "shaders/" + files[0];
    for (std::size_t i = 1; i < files.size(); ++i)
        title += fmt::format(", {}{} = {}", i == 1 ? "with " : "", i, files[i]);
    return title;
}

std::string preamble(GLenum stage, unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    text +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    for (const auto& [feature, macro] : featureMacros) {
        if ((features & feature) != 0) text += fmt::format("#define {}\n", macro);
    }
    // Marks a uniform that spoils the picture while it is zero, so that a material without it is named.
    text += "#define NEEDED\n";
    return text;
}

/// The names of the lines `NEEDED uniform vec4 _LightScale;`.
std::vector<std::string> neededIn(const std::string& source) {
    std::vector<std::string> names;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mark;
        std::string keyword;
        std::string type;
        std::string name;
        if (!(words >> mark >> keyword >> type >> name) || mark != "NEEDED" || keyword != "uniform") continue;
        if (name.ends_with(';')) name.pop_back();
        names.push_back(name);
    }
    return names;
}

bool isIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return !name.empty() && isLetter(name[0]) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || isDigit(c); });
}

/// The slots of a material that can fill a uniform of that type.
std::vector<std::string_view> kindsFor(GLenum type) {
    if (type == GL_FLOAT) return {"floats"};
    if (type == GL_FLOAT_VEC4) return {"colors", "vectors"};
    if (type == GL_SAMPLER_2D) return {"textures"};
    return {};
}

/// The types of a uniform, each with how a float is read from one, `v`.
struct UniformType {
    GLenum type;
    std::string_view name;
    std::string_view read;
};
constexpr std::string_view sampled = "textureSize(v, 0).x";
constexpr UniformType uniformTypes[] = {
    {GL_FLOAT, "float", "v"},
    {GL_FLOAT_VEC2, "vec2", "v.x"},
    {GL_FLOAT_VEC3, "vec3", "v.x"},
    {GL_FLOAT_VEC4, "vec4", "v.x"},
    {GL_INT, "int", "v"},
    {GL_INT_VEC2, "ivec2", "v.x"},
    {GL_INT_VEC3, "ivec3", "v.x"},
    {GL_INT_VEC4, "ivec4", "v.x"},
    {GL_UNSIGNED_INT, "uint", "v"},
    {GL_UNSIGNED_INT_VEC2, "uvec2", "v.x"},
    {GL_UNSIGNED_INT_VEC3, "uvec3", "v.x"},
    {GL_UNSIGNED_INT_VEC4, "uvec4", "v.x"},
    {GL_BOOL, "bool", "v"},
    {GL_BOOL_VEC2, "bvec2", "v.x"},
    {GL_BOOL_VEC3, "bvec3", "v.x"},
    {GL_BOOL_VEC4, "bvec4", "v.x"},
    {GL_FLOAT_MAT2, "mat2", "v[0].x"},
    {GL_FLOAT_MAT3, "mat3", "v[0].x"},
    {GL_FLOAT_MAT4, "mat4", "v[0].x"},
    {GL_FLOAT_MAT2x3, "mat2x3", "v[0].x"},
    {GL_FLOAT_MAT2x4, "mat2x4", "v[0].x"},
    {GL_FLOAT_MAT3x2, "mat3x2", "v[0].x"},
    {GL_FLOAT_MAT3x4, "mat3x4", "v[0].x"},
    {GL_FLOAT_MAT4x2, "mat4x2", "v[0].x"},
    {GL_FLOAT_MAT4x3, "mat4x3", "v[0].x"},
    {GL_SAMPLER_2D, "sampler2D", sampled},
    {GL_SAMPLER_3D, "sampler3D", sampled},
    {GL_SAMPLER_CUBE, "samplerCube", sampled},
    {GL_SAMPLER_2D_SHADOW, "sampler2DShadow", sampled},
    {GL_SAMPLER_2D_ARRAY, "sampler2DArray", sampled},
    {GL_SAMPLER_2D_ARRAY_SHADOW, "sampler2DArrayShadow", sampled},
    {GL_SAMPLER_CUBE_SHADOW, "samplerCubeShadow", sampled},
    {GL_INT_SAMPLER_2D, "isampler2D", sampled},
    {GL_INT_SAMPLER_3D, "isampler3D", sampled},
    {GL_INT_SAMPLER_CUBE, "isamplerCube", sampled},
    {GL_INT_SAMPLER_2D_ARRAY, "isampler2DArray", sampled},
    {GL_UNSIGNED_INT_SAMPLER_2D, "usampler2D", sampled},
    {GL_UNSIGNED_INT_SAMPLER_3D, "usampler3D", sampled},
    {GL_UNSIGNED_INT_SAMPLER_CUBE, "usamplerCube", sampled},
    {GL_UNSIGNED_INT_SAMPLER_2D_ARRAY, "usampler2DArray", sampled},
};

std::string_view glslName(GLenum type) {
    const auto found = std::ranges::find(uniformTypes, type, &UniformType::type);
    return found == std::end(uniformTypes) ? "uniform of another type" : found->name;
}

/// A `velzarUse(v)` for each type, which reads it. Most kinds of sampler have no default precision in a fragment
/// shader, so each is given one.
std::string readersOfEveryType() {
    std::string text;
    for (const UniformType& each : uniformTypes) {
        text += fmt::format("float velzarUse({}{} v) {{ return float({}); }}\n", each.read == sampled ? "highp " : "",
                            each.name, each.read);
    }
    return text;
}

bool holds(const Material& material, std::string_view kind, const std::string& slot) {
    if (kind == "colors") return material.colors.contains(slot);
    if (kind == "floats") return material.floats.contains(slot);
    if (kind == "vectors") return material.vectors.contains(slot);
    return material.textures.contains(slot);
}

/// Throws the error with the line of the scene file that gave the material the shader, when there is one.
[[noreturn]] void failNaming(const Material& material, const DataError& error) {
    const Material::Origin& origin = material.origin;
    const std::string& place = origin.shaderPlace.empty() ? origin.place : origin.shaderPlace;
    if (place.empty()) throw error;
    throw DataError(fmt::format("{}: the material \"{}\" names the shader \"{}\", and {}", place, material.name,
                                material.shader, error.what()));
}

/// Throws the first line of the object's log.
[[noreturn]] void fail(const std::string& title, GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw DataError(fmt::format("{}: {}", title, text.substr(0, text.find('\n'))));
}

/// Attaches the stage compiled from that source to the program, and gives it back where it did not compile, so that
/// its log can be read; 0 where it did.
GLuint attachUnlessCompiled(GLuint program, GLenum stage, const std::string& source) {
    const GLuint object = glCreateShader(stage);
    glAttachShader(program, object);
    glDeleteShader(object);  // It lives for as long as it is attached.
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_FALSE ? object : 0;
}

void attachStage(GLuint program, GLenum stage, const std::string& title, const std::string& source) {
    if (const GLuint failed = attachUnlessCompiled(program, stage, source)) fail(title, failed, glGetShaderInfoLog);
}

void releaseStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

std::vector<ShaderSlot> slotsOf(GLuint program) {
    std::vector<ShaderSlot> slots;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        if (location >= 0) slots.push_back({name.data(), type, location});
    }
    return slots;
}

bool attachCompiled(GLuint program, GLenum stage, const std::string& source) {
    return attachUnlessCompiled(program, stage, source) == 0;
}

/// The type of the uniform `name` as the linker lists it, when that stage reads it, or 0 for anything that is not a
/// plain uniform: the shader's own `main` is renamed, and a new one adds the value to what the stage puts out, so that
/// the linker keeps it. What it declares in another way (an input, a constant, a member of a block or an element of an
/// array) is no active uniform of that name, and a name that is no such value does not compile.
GLenum uniformType(const std::string& source, unsigned features, GLenum probed, const std::string& name) {
    static const std::string readers = readersOfEveryType();
    const std::string use = fmt::format("\n#undef main\n{}void main() {{ velzarShaderMain(); {} += velzarUse({}); }}\n",
                                        readers, probed == GL_VERTEX_SHADER ? "gl_Position.x" : "pixel.x", name);
    GlProgram probe;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string text = stage == probed
                                     ? preamble(stage, features) + "#define main velzarShaderMain\n" + source + use
                                     : preamble(stage, features) + source;
        if (!attachCompiled(probe.name(), stage, text)) return 0;
    }
    glLinkProgram(probe.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(probe.name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) return 0;
    const std::vector<ShaderSlot> slots = slotsOf(probe.name());
    const auto found = std::ranges::find(slots, name, &ShaderSlot::name);
    return found == slots.end() ? 0 : found->type;
}

ShaderProgram link(const std::string& title, const std::string& source, unsigned features) {
    ShaderProgram result;
    const GLuint program = result.program.name();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        attachStage(program, stage, title, preamble(stage, features) + source);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) fail(title, program, glGetProgramInfoLog);
    result.slots = slotsOf(program);
    releaseStages(program);
    return result;
}

}  // namespace

ShaderProgram& ShaderLibrary::program(const Material& material, unsigned features) {
    Shader& shader = shaderOf(material);
    features &= shader.knownFeatures;
    auto found = shader.variants.find(features);
    if (found == shader.variants.end()) {
        try {
            found = shader.variants.emplace(features, link(shader.title, shader.source, features)).first;
        } catch (const DataError& error) {
            // Such as a file that is only meant to be included, with no `main`: the line that chose it is named too.
            failNaming(material, error);
        }
    }
    ShaderProgram& result = found->second;
    if (result.checked.insert(&material).second) checkSlots(material, shader, features, result);
    return result;
}

ShaderLibrary::Shader& ShaderLibrary::shaderOf(const Material& material) {
    Shader& entry = shaders_[material.shader];
    if (!entry.source.empty()) return entry;
    std::vector<std::string> files;
    try {
        entry.source = readSource(material.shader + ".glsl", files);
    } catch (const DataError& error) {
        // Only the first file is the material's to name; an include that is missing is its shader's fault.
        if (!files.empty()) throw;
        failNaming(material, error);
    }
    entry.title = titleOf(files);
    for (const auto& [feature, macro] : featureMacros) {
        if (entry.source.find(macro) != std::string::npos) entry.knownFeatures |= feature;
    }
    entry.needed = neededIn(entry.source);
    return entry;
}

// Only what a scene file gave is named: slots that the game writes are its own affair. Each line says how the shader
// declares the name, whether or not this variant reads it, so that one mistake reads the same in every variant.
void ShaderLibrary::checkSlots(const Material& material, Shader& shader, unsigned features,
                               const ShaderProgram& program) {
    const auto activeSlot = [&](std::string_view name) {
        const auto found = std::ranges::find(program.slots, name, &ShaderSlot::name);
        return found == program.slots.end() ? nullptr : &*found;
    };
    const auto fills = [](GLenum type, std::string_view kind) { return std::ranges::count(kindsFor(type), kind) > 0; };
    const auto isFilled = [&](const ShaderSlot& slot) {
        return std::ranges::any_of(kindsFor(slot.type),
                                   [&](std::string_view kind) { return holds(material, kind, slot.name); });
    };
    for (const auto& [kind, places] : material.origin.slotPlaces) {
        for (const auto& [name, place] : places) {
            const ShaderSlot* slot = activeSlot(name);
            const GLenum type = slot ? slot->type : declaredType(shader, features, name);
            if (fills(type, kind)) continue;
            if (type == 0) {
                report(fmt::format("{}: the material \"{}\" sets \"{}\", which its shader {} does not have", place,
                                   material.name, name, material.shader));
                continue;
            }
            const std::vector<std::string_view> kinds = kindsFor(type);
            const std::string_view typeName = glslName(type);
            report(fmt::format(
                "{}: \"{}\" is {} {} in the shader {}, and the material \"{}\" gives it under {}: {}", place, name,
                typeName.starts_with('i') ? "an" : "a", typeName, material.shader, material.name, kind,
                kinds.empty() ? "no material can fill it" : fmt::format("{} fill it", fmt::join(kinds, " or "))));
        }
    }
    for (const std::string& name : shader.needed) {
        const ShaderSlot* slot = activeSlot(name);
        // Given under the wrong kind, it is named above.
        const bool given = std::ranges::any_of(material.origin.slotPlaces,
                                               [&](const auto& kind) { return kind.second.contains(name); });
        if (!slot || isFilled(*slot) || given) continue;
        const std::string& place = material.origin.place;
        report(fmt::format("{}the material \"{}\" leaves \"{}\" unset, which its shader {} needs",
                           place.empty() ? "" : place + ": ", material.name, name, material.shader));
    }
}

// The compiler drops a uniform that a variant does not read, so only a variant that reads it can tell whether the
// shader declares one, and of what type. One that only some features declare is found in the variant with all of them.
GLenum ShaderLibrary::declaredType(Shader& shader, unsigned features, const std::string& name) {
    const auto [found, isNew] = shader.declared.try_emplace({features, name}, 0);
    if (!isNew || !isIdentifier(name)) return found->second;
    // The variant with every feature is probed only when it is another one.
    const std::array variants{features, shader.knownFeatures};
    for (const unsigned variant : std::span(variants).first(features == shader.knownFeatures ? 1 : 2)) {
        for (const GLenum stage : {GLenum{GL_VERTEX_SHADER}, GLenum{GL_FRAGMENT_SHADER}}) {
            if (const GLenum type = uniformType(shader.source, variant, stage, name)) return found->second = type;
        }
    }
    return 0;
}

void ShaderLibrary::report(const std::string& line) {
    if (reported_.insert(line).second) Log::warning(line);
}

}  // namespace velzar::render
