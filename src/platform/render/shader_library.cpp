#include "platform/render/shader_library.hpp"

#include <array>
#include <sstream>

#include <fmt/core.h>

#include "engine/assets.hpp"

namespace velzar::render {
namespace {

constexpr std::pair<unsigned, const char*> featureMacros[] = {
    {ShaderFeature::textured, "TEXTURED"},     {ShaderFeature::fog, "FOG"},
    {ShaderFeature::cutout, "CUTOUT"},         {ShaderFeature::additive, "ADDITIVE"},
    {ShaderFeature::background, "BACKGROUND"}, {ShaderFeature::spotLight, "SPOT_LIGHT"},
};

constexpr int deepestInclude = 8;

/// Expands the lines `#include "file"`, and keeps the file's own line numbers for the compiler's messages.
std::string readSource(const std::string& file, int depth = 0) {
    if (depth > deepestInclude) throw DataError(fmt::format("shaders/{}: includes itself", file));
    constexpr std::string_view directive = "#include \"";
    std::istringstream lines(assets().readFile("shaders/" + file));
    std::string source = "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(directive)) {
            source += readSource(line.substr(directive.size(), line.rfind('"') - directive.size()), depth + 1);
            line = fmt::format("#line {}", number + 1);
        }
        source += line + '\n';
    }
    return source;
}

std::string preamble(GLenum stage, unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    text +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    for (const auto& [feature, macro] : featureMacros) {
        if ((features & feature) != 0) text += fmt::format("#define {}\n", macro);
    }
    return text;
}

/// Throws the first line of the object's log.
[[noreturn]] void fail(const std::string& shader, GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw DataError(fmt::format("shaders/{}.glsl: {}", shader, text.substr(0, text.find('\n'))));
}

void attachStage(GLuint program, GLenum stage, const std::string& shader, const std::string& source) {
    const GLuint object = glCreateShader(stage);
    glAttachShader(program, object);
    glDeleteShader(object);  // It lives for as long as it is attached.
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) fail(shader, object, glGetShaderInfoLog);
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

ShaderProgram link(const std::string& shader, const std::string& source, unsigned features) {
    ShaderProgram result;
    const GLuint program = result.program.name();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        attachStage(program, stage, shader, preamble(stage, features) + source);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) fail(shader, program, glGetProgramInfoLog);
    result.slots = slotsOf(program);
    releaseStages(program);
    return result;
}

}  // namespace

ShaderProgram& ShaderLibrary::program(const std::string& shader, unsigned features) {
    Shader& entry = shaders_[shader];
    if (entry.source.empty()) {
        entry.source = readSource(shader + ".glsl");
        for (const auto& [feature, macro] : featureMacros) {
            if (entry.source.find(macro) != std::string::npos) entry.knownFeatures |= feature;
        }
    }
    features &= entry.knownFeatures;
    auto found = entry.variants.find(features);
    if (found == entry.variants.end())
        found = entry.variants.emplace(features, link(shader, entry.source, features)).first;
    return found->second;
}

}  // namespace velzar::render
