#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

// Owners of the graphics card's objects. A context must be current for as long as any of them lives.

namespace quayvale::inline engine::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Filtered, with its edges held.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    Texture(GLenum format, const glm::ivec2& size);

    const glm::ivec2& Size() const { return _size; }

private:
    glm::ivec2 _size;
};

class Program {
public:
    /// `definitions` goes in front of both sources. Throws if they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view definitions = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_name); }

    // For the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _name;
};

/// Feeds a shader's input from the bound array buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// Throws if the bound framebuffer cannot be drawn to.
void RequireCompleteFramebuffer();

} // namespace quayvale::inline engine::gl
