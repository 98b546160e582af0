/*
 * Builds textures and shader programs and sets uniforms and vertex attributes, throwing where
 * compiling, linking or a framebuffer fails. Most calls act on whatever is bound at the time, so
 * callers must bind the right buffer, vertex array, framebuffer or program first.
 */
#include "engine/render/gl/objects.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace quayvale::inline engine::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view definitions, std::string_view source) {
    // The version line has to be the very first. Both stages get the same float precision, which
    // uniforms declared in both, such as seconds, need in order to link.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", definitions, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on with the program.
    glDeleteShader(shader);

    // The shader can still be asked after its deletion, because the program it is attached to
    // keeps it alive.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
    }
}

} // namespace

Texture::Texture(GLenum format, const glm::ivec2& size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, *this);
    // Immutable storage with a single level: another size takes a new Texture. The texture stays
    // bound afterwards.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view definitions)
    : _name(glCreateProgram()) {
    // Both stages get the same definitions, so that an output such as waterPoint exists on both
    // sides or on neither.
    AttachShader(_name, GL_VERTEX_SHADER, definitions, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, definitions, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("two shaders do not link: {}", log.data()));
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

// Looks the uniform up by name at each call. A name that the linked program does not use gives
// location -1, which OpenGL ignores, so callers may set values that a variant has no need for.
void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 51 arrives as 0.2; floats pass unchanged. The pointer is really a
    // byte offset, and the vertex array remembers it together with the array buffer bound now.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void RequireCompleteFramebuffer() {
    // Tells about the attachments as they are at this moment, so it belongs after the last of them
    // is made.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics card cannot draw a picture of this size");
    }
}

} // namespace quayvale::inline engine::gl
