// Ownership of OpenGL objects. They must die before their context does.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace velzar::render {

// Owns one OpenGL name, where 0 means that nothing has been made. The name is generated when
// `name` first asks for it and released by the destructor, and both need the context to be
// current. Objects can be moved but not copied, so no name is released twice.
template <auto generate, auto release>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // Trades names, so the one held before lives on in `other` and is released with it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() {
        if (name_ != 0) release(1, &name_);
    }

    /// Whether `name` has made the object yet.
    bool exists() const { return name_ != 0; }

    GLuint name() {
        if (name_ == 0) generate(1, &name_);
        return name_;
    }

private:
    GLuint name_ = 0;
};

inline void generateProgram(GLsizei /*count*/, GLuint* name) {
    *name = glCreateProgram();
}
inline void deleteProgram(GLsizei /*count*/, const GLuint* name) {
    glDeleteProgram(*name);
}

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlProgram = GlObject<generateProgram, deleteProgram>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace velzar::render
