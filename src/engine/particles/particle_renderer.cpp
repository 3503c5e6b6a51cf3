/*
 * Gathers the visible particles of the playing systems, turns each into one instance record and
 * draws them all with a single instanced call. Draw evaluates the systems from far to near, QuadOf
 * works out placement and colour on the CPU, and CellOf loads a sprite into the shared atlas when
 * it is first met. The quads must be complete before Submit, since building them is what fills the
 * atlas.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

constexpr int kCellPixels = 128;
constexpr int kCellsAcross = 8;
constexpr int kAtlasPixels = kCellPixels * kCellsAcross;

// Whole-number arithmetic on RGBA bytes, rounded down: a channel of 200 at alpha 128 becomes 100.
Bitmap Premultiplied(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c)
            bitmap.pixels[c] = bitmap.pixels[c] * bitmap.pixels[i + 3] / 255;
    }
    return bitmap;
}

}  // namespace

ParticleRenderer::ParticleRenderer()
    : program_("particle"),
      atlas_({kAtlasPixels, kAtlasPixels, std::vector<std::uint8_t>(kAtlasPixels * kAtlasPixels * 4)}, true) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    GLuint attribute = 0;
    std::uintptr_t offset = 0;
    // The float counts of Quad's fields in their order, so a change to Quad has to be matched
    // here; the offsets come to 0, 12, 24, 36 and 52 bytes.
    for (const int floats : {3, 3, 3, 4, 2}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Quad),
                              reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(attribute++, 1);
        offset += floats * sizeof(float);
    }
    glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void ParticleRenderer::Draw(const View& view) {
    std::vector<const ParticleSystem*> seen;
    ParticleSystem::ForEach([&](const ParticleSystem& system) {
        if (system.IsPlaying() && view.Shows(system.Owner()) && view.Sees(system.WorldBounds()))
            seen.push_back(&system);
    });
    // Blending needs the far ones first. Whole systems are sorted, by their objects' positions,
    // and the particles within one keep the order of its layers.
    std::ranges::stable_sort(seen, std::greater{}, [&](const ParticleSystem* system) {
        return glm::distance(view.eye, system->Owner().Position());
    });

    particles_.clear();
    quads_.clear();
    for (const ParticleSystem* system : seen) system->Evaluate(particles_);
    for (const Particle& particle : particles_) quads_.push_back(QuadOf(particle, view));
    if (!quads_.empty()) Submit(view.worldToClip);
}

ParticleRenderer::Quad ParticleRenderer::QuadOf(const Particle& particle, const View& view) {
    const ParticleSettings& layer = *particle.layer;
    const Vec3 right = layer.flat ? kRight : view.right;
    const Vec3 up = layer.flat ? kForward : view.up;

    Vec2 size = particle.size;
    Vec2 top{std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};
    const Vec2 travel{glm::dot(particle.velocity, right), glm::dot(particle.velocity, up)};
    if (const float speed = glm::length(travel); layer.stretch > 0 && speed > 1e-4f) {
        top = travel / speed;
        size.y += speed * layer.stretch;
    }

    // Shrinking it toward the eye brings it nearer without changing the picture.
    const float distance = std::max(glm::distance(view.eye, particle.position), 1e-3f);
    // With depthBias 0.5 at distance 2 this is 0.75. The floor of 0.25 stops a large bias from
    // carrying the particle to the eye or behind it.
    const float nearer = std::max(1 - layer.depthBias / distance, 0.25f);
    size *= nearer / 2;

    const float alpha = particle.color.a;
    // The blend keeps 1 minus the written alpha of the background: at alpha 0.5, additive 0 keeps
    // half of it and additive 1 keeps all of it.
    return {.centre = Lerp(view.eye, particle.position, nearer),
            .right = (right * top.y - up * top.x) * size.x,
            .up = (right * top.x + up * top.y) * size.y,
            .color = {Vec3{particle.color} * alpha, alpha * (1 - layer.additive)},
            .cell = CellOf(layer.sprite)};
}

Vec2 ParticleRenderer::CellOf(const std::string& sprite) {
    if (const auto found = cells_.find(sprite); found != cells_.end()) return found->second;

    // Cells fill row by row: index 10 goes to column 2, row 1. A sprite is recorded only after its
    // picture is written, so one that throws takes no cell.
    const int index = static_cast<int>(cells_.size());
    if (index == kCellsAcross * kCellsAcross) throw AssetError(sprite, "the particle atlas is full");
    const Bitmap picture = Premultiplied(Bitmap::Load(sprite));
    if (picture.width != kCellPixels || picture.height != kCellPixels)
        throw AssetError(sprite, "a particle sprite must be 128 by 128");
    const int column = index % kCellsAcross, row = index / kCellsAcross;
    atlas_.Write(picture, column * kCellPixels, row * kCellPixels);
    atlasChanged_ = true;
    return cells_[sprite] = Vec2(column, row);
}

void ParticleRenderer::Submit(const Mat4& viewProjection) {
    program_.Use();
    program_.Set("viewProjection", viewProjection);
    program_.Set("cellSize", 1.0f / kCellsAcross);
    atlas_.Bind();
    // Works on the bound texture, so it has to follow Bind; it runs once for however many sprites
    // were added.
    if (std::exchange(atlasChanged_, false)) glGenerateMipmap(GL_TEXTURE_2D);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads_.size() * sizeof(Quad)), quads_.data(), GL_STREAM_DRAW);

    // A fluttering particle's negative width reverses its winding, which culling could discard.
    glDisable(GL_CULL_FACE);
    // Particles blend over each other, so none may write depth and hide a later one.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(quads_.size()));
    glBindVertexArray(0);

    ++gl::FrameStatistics().draws;
    gl::FrameStatistics().triangles += 2 * static_cast<int>(quads_.size());
}

}  // namespace brawn
