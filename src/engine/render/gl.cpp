/*
 * Wraps shader programs, textures and the indexed draw call, all of which need a current GL
 * context. A program comes from one source file that is compiled twice, with a different macro
 * defined for each stage, and a failure to compile or link becomes an `AssetError` with the
 * driver's log. Draws made through here are added to shared running totals.
 */
#include "engine/render/gl.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace brawn::gl {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& source) {
    // `#version` must come first in the text, so it is added here, ahead of the defines and the
    // file.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char problem[1024] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes once the program lets go of
    // it.
    glDeleteShader(shader);
    if (!compiled) throw AssetError(file, problem);
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) : id_(glCreateProgram()) {
    const std::string file = fmt::format("shaders/{}.glsl", name);
    const std::string source = fmt::format("{}\n#line 1\n{}", defines, Assets::Read(file));
    AttachStage(id_, GL_VERTEX_SHADER, file, source);
    AttachStage(id_, GL_FRAGMENT_SHADER, file, source);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char problem[1024] = "";
        glGetProgramInfoLog(id_, sizeof problem, nullptr, problem);
        throw AssetError(file, problem);
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

// Asks the driver once for each name and remembers the answer. That includes -1, for a uniform the
// program does not use; GL ignores values set there.
GLint Program::Location(std::string_view uniform) const {
    auto found = locations_.find(uniform);
    if (found == locations_.end()) {
        // GL wants a terminated string, which a view does not promise, so a copy is made, but only
        // on the first request.
        const std::string name{uniform};
        found = locations_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
    }
    return found->second;
}

// A bitmap without pixels still reserves storage of its size, with undefined contents, for `Write`
// to fill.
Texture::Texture(const Bitmap& bitmap, bool mipmaps) {
    glGenTextures(1, &id_);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Without mipmaps the filter must not ask for them: GL's default does, and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

// The bitmap must have pixels and fit inside the texture at `x`, `y`. Only the full-size level
// changes; mipmaps are not made again.
void Texture::Write(const Bitmap& bitmap, int x, int y) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

Statistics& FrameStatistics() {
    static Statistics statistics;
    return statistics;
}

// Draws from the index buffer that is bound, with the program in use. GL takes the start as a byte
// offset dressed up as a pointer: first index 6 becomes 24.
void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
    ++FrameStatistics().draws;
    FrameStatistics().triangles += static_cast<int>(indexCount / 3);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t{firstIndex} * sizeof(std::uint32_t)));
}

}  // namespace brawn::gl
