#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/gl.h"

namespace brawn {

class View;

/// Draws all the particles that a camera sees in one call: their sprites share an atlas, and premultiplied
/// alpha lets the glowing ones mix with the rest.
class ParticleRenderer {
public:
    ParticleRenderer();
    ~ParticleRenderer();

    /// Over the view's finished scene, against its depth.
    void Draw(const View& view);

private:
    struct Quad {
        Vec3 centre, right, up;
        /// Premultiplied.
        Color color;
        Vec2 cell;
    };

    Quad QuadOf(const Particle& particle, const View& view);
    /// The column and row of the sprite in the atlas, to which it is added on first use.
    Vec2 CellOf(const std::string& sprite);
    void Submit(const Mat4& viewProjection);

    gl::Program program_;
    gl::Texture atlas_;
    bool atlasChanged_ = false;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::map<std::string, Vec2> cells_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
};

}  // namespace brawn
