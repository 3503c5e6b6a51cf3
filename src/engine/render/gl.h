#pragma once

// The few OpenGL objects that the scene renderer, the interface and video share. Only drawing code includes
// this, and only while a context is current.

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

namespace brawn::gl {

/// A linked shader pair. The file "shaders/NAME.glsl" holds both stages, told apart by `#ifdef VERTEX`.
class Program {
public:
    /// `defines` is put ahead of the source, e.g. "#define SKINNED\n". Throws `AssetError`.
    explicit Program(std::string_view name, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Location(std::string_view uniform) const;

    void Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
    void Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) const {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLuint id_;
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

/// An RGBA texture, filtered and clamped, whose v = 0 is the bitmap's top row.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, bool mipmaps = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
    /// Overwrites the rectangle whose top left is (x, y).
    void Write(const Bitmap& bitmap, int x = 0, int y = 0);

private:
    GLuint id_ = 0;
};

/// What has been sent to the driver since the frame began.
struct Statistics {
    int draws = 0;
    int triangles = 0;
};
Statistics& FrameStatistics();

/// `glDrawElements` on 32-bit indices, counted.
void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount);

}  // namespace brawn::gl
