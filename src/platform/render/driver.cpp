/*
 * Answers both questions by looking for a word in a text from the driver, so a context has to be
 * current.
 */
#include "platform/render/driver.hpp"

#include <GLES3/gl3.h>

namespace velzar::render {
namespace {

bool mentions(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    // Without a text the answer is no.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

bool hasExtension(std::string_view name) {
    return mentions(GL_EXTENSIONS, name);
}

bool isSoftwareRasteriser() {
    return mentions(GL_RENDERER, "llvmpipe") || mentions(GL_RENDERER, "softpipe") ||
           mentions(GL_RENDERER, "SwiftShader");
}

}  // namespace velzar::render
