/*
 * Carries vertices from their rest pose into the world: blend shapes shift them first, in the
 * mesh's own space, and then either the bones or the object's matrix moves them. That order
 * matters, since the shapes' offsets are meant for the mesh at rest. The measuring of a posed tree
 * runs the same steps on a copy of each mesh's vertices, so its box matches what is drawn.
 */
#include "engine/render/deform.h"

#include "engine/render/gpu_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// Four floats that the compiler keeps in one vector register.
using Lanes = float __attribute__((vector_size(16)));

// A `Mat4` with each column in one register, so that moving a vertex or blending bones handles
// four floats at a time.
struct Matrix {
    Lanes columns[4];

    Matrix(const Mat4& m) {
        for (int i = 0; i < 4; ++i) columns[i] = Lanes{m[i].x, m[i].y, m[i].z, m[i].w};
    }
    void Move(Vertex& vertex) const {
        const auto turn = [this](Vec3 v) { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; };
        const Lanes p = turn(vertex.position) + columns[3];
        const Lanes n = turn(vertex.normal);
        // The tiny term keeps a zero normal from dividing by zero; it stays zero.
        const float scale = 1 / std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2] + 1e-20f);
        vertex.position = {p[0], p[1], p[2]};
        vertex.normal = Vec3{n[0], n[1], n[2]} * scale;
    }
};

void AddBlendShapes(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::span<Vertex> vertices) {
    for (int i = 0; const Mesh::BlendShape& shape : mesh.blendShapes) {
        // Weights are in percent, so 50 adds half of the shape's offsets. The index advances
        // before the test below, so skipped shapes still count.
        const float amount = renderer.GetBlendShapeWeight(i++) / 100;
        if (amount == 0) continue;
        for (std::size_t v = 0; v < shape.positions.size(); ++v)
            vertices[v].position += shape.positions[v] * amount;
        // Normals have a loop of their own, so a shape that brings none leaves them as they are.
        for (std::size_t v = 0; v < shape.normals.size(); ++v)
            vertices[v].normal += shape.normals[v] * amount;
    }
}

// Needs at least one bone, and joints and weights for each vertex; `Deform` checks for the bones
// and joints before it calls this.
void Skin(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::span<Vertex> vertices) {
    std::vector<Matrix> palette;
    palette.reserve(renderer.bones.size());
    for (const auto& [bone, inverseBind] : renderer.bones) {
        // For a missing bone the object's own matrix stands in, without the inverse bind, which
        // leaves its vertices in their rest pose on the object.
        palette.emplace_back(bone ? bone->WorldMatrix() * inverseBind : renderer.Owner().WorldMatrix());
    }
    const std::size_t last = palette.size() - 1;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Matrix blended{Mat4{0}};
        for (int i = 0; i < 4; ++i) {
            // A joint number beyond the list is held to the last bone, so it cannot read past the
            // palette.
            const Lanes* bone = palette[std::min<std::size_t>(mesh.joints[v][i], last)].columns;
            const float weight = mesh.weights[v][i];
#pragma GCC unroll 4
            // Blending the matrices first means that each vertex is moved once, not four times.
            // The weights are used as they stand: a set adding up to less than 1 would draw the
            // vertex towards the world's origin.
            for (int column = 0; column < 4; ++column) blended.columns[column] += bone[column] * weight;
        }
        blended.Move(vertices[v]);
    }
}

}  // namespace

void Deform(const MeshRenderer& renderer, const Mesh& mesh, std::span<Vertex> vertices) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned) AddBlendShapes(*skinned, mesh, vertices);
    // The bones' world matrices already hold the figure's place, so the object's matrix is used
    // only in the other branch.
    if (skinned && !skinned->bones.empty() && !mesh.joints.empty()) {
        Skin(*skinned, mesh, vertices);
    } else {
        const Matrix toWorld = renderer.Owner().WorldMatrix();
        for (Vertex& vertex : vertices) toWorld.Move(vertex);
    }
}

Bounds PosedBounds(GameObject& root) {
    Bounds box;
    if (const auto* renderer = root.Get<MeshRenderer>(); renderer && renderer->mesh) {
        std::vector<Vertex> vertices = VerticesOf(*renderer->mesh);
        Deform(*renderer, *renderer->mesh, vertices);
        for (const Vertex& vertex : vertices) box.Include(vertex.position);
    }
    for (GameObject* child : root.Children()) {
        // An inactive child hides everything below it, but `root` itself is measured without that
        // test. The child's box is already in world space, so its two extreme corners are enough.
        const Bounds below = child->IsActive() ? PosedBounds(*child) : Bounds{};
        if (below.IsEmpty()) continue;
        box.Include(below.min);
        box.Include(below.max);
    }
    return box;
}

}  // namespace brawn
