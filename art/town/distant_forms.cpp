#include "art/town/distant_forms.h"

#include <meshoptimizer.h>

#include <numeric>

#include "content/stages/town_plan.h"

namespace brawn::art {
namespace {

/// A piece whose box is smaller than this across covers a few pixels, and is left out.
constexpr float kTrinketSize = 1.7f;
/// Each stroke of a letter is a piece. Those of a sign, which are flat, upright and bright, are all spared,
/// or its word would have gaps; their dark drop shadows are not.
constexpr float kLowestStroke = 2.5f;
constexpr float kThickestStroke = 0.01f;
constexpr float kDullestStroke = 0.9f;
/// How far a surface may move.
constexpr float kError = 0.3f;

// For each vertex, the first vertex of the piece that it is joined to.
std::vector<std::uint32_t> Pieces(const Mesh& mesh) {
    std::vector<std::uint32_t> welded(mesh.indices.size()), pieces(mesh.positions.size());
    meshopt_generateShadowIndexBuffer(welded.data(), mesh.indices.data(), welded.size(),
                                      mesh.positions.data(), pieces.size(), sizeof(Vec3), sizeof(Vec3));
    std::iota(pieces.begin(), pieces.end(), 0);
    const auto root = [&](std::uint32_t vertex) {
        while (pieces[vertex] != vertex) vertex = pieces[vertex] = pieces[pieces[vertex]];
        return vertex;
    };
    for (std::size_t i = 0; i < welded.size(); ++i) {
        for (std::uint32_t other : {welded[i], welded[i - i % 3]}) {
            const std::uint32_t a = root(mesh.indices[i]), b = root(other);
            pieces[std::max(a, b)] = std::min(a, b);
        }
    }
    for (std::uint32_t vertex = 0; vertex < pieces.size(); ++vertex) pieces[vertex] = root(vertex);
    return pieces;
}

Mesh DistantForm(const Mesh& mesh) {
    const std::vector<std::uint32_t> pieces = Pieces(mesh);
    std::vector<Bounds> boxes(pieces.size());
    for (std::size_t vertex = 0; vertex < pieces.size(); ++vertex)
        boxes[pieces[vertex]].Include(mesh.positions[vertex]);
    std::vector<std::uint32_t> kept;
    std::ranges::copy_if(mesh.indices, std::back_inserter(kept), [&](std::uint32_t vertex) {
        const Bounds& box = boxes[pieces[vertex]];
        const Color color = mesh.colors[pieces[vertex]];
        const bool isStroke = box.min.y > kLowestStroke &&
                              std::min(box.Size().x, box.Size().z) < kThickestStroke &&
                              std::max({color.r, color.g, color.b}) > kDullestStroke;
        return isStroke || glm::length(box.Size()) > kTrinketSize;
    });

    Mesh form;
    if (kept.empty()) return form;
    const float* positions = &mesh.positions[0].x;
    const float extent = meshopt_simplifyScale(positions, pieces.size(), sizeof(Vec3));
    kept.resize(meshopt_simplify(kept.data(), kept.data(), kept.size(), positions, pieces.size(),
                                 sizeof(Vec3), 0, kError / extent, meshopt_SimplifyLockBorder, nullptr));
    std::vector<int> places(pieces.size(), -1);
    for (std::uint32_t vertex : kept) {
        if (places[vertex] < 0) {
            places[vertex] = int(form.positions.size());
            form.positions.push_back(mesh.positions[vertex]);
            form.colors.push_back(mesh.colors[vertex]);
        }
        form.indices.push_back(places[vertex]);
    }
    form.submeshes = {{0, std::uint32_t(kept.size()), mesh.submeshes[0].material}};
    return form;
}

}  // namespace

void AddDistantForms(Model& model) {
    for (int i = 0, count = int(model.nodes.size()); i < count; ++i) {
        const Model::Node node = model.nodes[i];
        if (node.mesh < 0 || node.name.starts_with("Far")) continue;
        const Mesh& mesh = model.meshes[node.mesh];
        // Far away a shadow is seen edge on, and is not missed.
        Mesh form = model.materials[mesh.submeshes[0].material].transparent ? Mesh{} : DistantForm(mesh);
        const bool isEmpty = form.indices.empty();
        model.nodes.push_back(
            {.name = town::kDistantNode, .parent = i, .mesh = isEmpty ? -1 : int(model.meshes.size())});
        if (!isEmpty) model.meshes.push_back(std::move(form));
    }
}

}  // namespace brawn::art
