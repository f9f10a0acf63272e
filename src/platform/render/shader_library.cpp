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
    return text;
}

/// Throws the first line of the object's log.
[[noreturn]] void fail(const std::string& title, GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw DataError(fmt::format("{}: {}", title, text.substr(0, text.find('\n'))));
}

void attachStage(GLuint program, GLenum stage, const std::string& title, const std::string& source) {
    const GLuint object = glCreateShader(stage);
    glAttachShader(program, object);
    glDeleteShader(object);  // It lives for as long as it is attached.
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) fail(title, object, glGetShaderInfoLog);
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

ShaderProgram& ShaderLibrary::program(const std::string& shader, unsigned features) {
    Shader& entry = shaders_[shader];
    if (entry.source.empty()) {
        std::vector<std::string> files;
        entry.source = readSource(shader + ".glsl", files);
        entry.title = titleOf(files);
        for (const auto& [feature, macro] : featureMacros) {
            if (entry.source.find(macro) != std::string::npos) entry.knownFeatures |= feature;
        }
    }
    features &= entry.knownFeatures;
    auto found = entry.variants.find(features);
    if (found == entry.variants.end())
        found = entry.variants.emplace(features, link(entry.title, entry.source, features)).first;
    return found->second;
}

}  // namespace velzar::render
