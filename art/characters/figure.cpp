/*
 * Grows a bare body in which every vertex has a lanky and a huge place, and turns such a figure
 * into a skinned mesh. `GrowFigure` meshes the huge body once and shrinks that surface in steps
 * onto the lanky one, so both forms share triangles and vertex order. `ToMesh` stores the lanky
 * form, with the way to the huge one as a blend shape.
 */
#include "art/characters/figure.h"

#include <numeric>

#include "art/characters/anatomy.h"
#include "art/characters/skinning.h"
#include "art/kit/sdf_mesh.h"

namespace brawn::art {
namespace {

// The box has to enclose the body at growth 1, which is the one that is meshed.
constexpr sdf::MeshOptions kBodyMeshing{.bounds = {{-1.08f, -0.03f, -0.36f}, {1.08f, 1.72f, 0.44f}},
                                        .cell = 0.008f,
                                        .triangles = 4400,
                                        .longestEdge = 0.08f};
constexpr Color kCreaseTint = Rgb(0xD9A398);

/// Lets the huge surface down onto ever leaner bodies. Neighbours move alike, so that no triangle folds over.
std::vector<Vec3> Deflate(const Mesh& huge, BodyType type) {
    constexpr int kSteps = 14;
    const auto neighbours = sdf::Neighbours(huge);
    std::vector<Vec3> positions = huge.positions;
    std::vector<Vec3> moves(positions.size());
    // Growth runs from 13/14 down to 0, so the surface ends on the lanky body and each projection
    // has only a short way to go.
    for (int step = kSteps - 1; step >= 0; --step) {
        const sdf::Distance body = Anatomy{type, float(step) / kSteps};
        for (std::size_t i = 0; i < moves.size(); ++i)
            moves[i] = sdf::Project(body, positions[i]) - positions[i];
        // Smoothed moves no longer end on the body, which is why the positions are projected again
        // below.
        for (int pass = 0; pass < 4; ++pass) sdf::Diffuse(moves, neighbours, 0.7f);

        std::vector<Vec3> relaxed = positions;
        sdf::Diffuse(relaxed, neighbours, 1);
        // A move of 0.002 allows 0.08 of the relaxing, and one of 0.005 or more the full 0.2.
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Only what shrinks is evened out: hands and shoes keep their shape.
            const float slack = std::min(glm::length(moves[i]) * 40, 0.2f);
            positions[i] = sdf::Project(body, Lerp(positions[i], relaxed[i], slack) + moves[i]);
        }
    }
    return positions;
}

/// 0 in the open, 1 deep in a fold.
float Enclosure(const sdf::Distance& body, const Figure::Form& at) {
    constexpr float kReach = 0.04f;
    // Over open, flat skin the distance ahead equals the reach, which gives 0. Half that distance
    // gives 0.63, and a quarter or less gives 1.
    return Clamp01((0.92f - body(at.position + at.normal * kReach) / kReach) * 1.5f);
}

void AppendSkinning(Mesh& mesh, const BoneWeights& weights) {
    std::array<std::uint8_t, kBoneCount> bones;
    std::iota(bones.begin(), bones.end(), 0);
    // A stable sort settles equal weights by bone number, so the result is repeatable.
    std::ranges::stable_sort(bones, std::greater{}, [&](int bone) { return weights[bone]; });
    const Vec4 strongest{weights[bones[0]], weights[bones[1]], weights[bones[2]], weights[bones[3]]};
    mesh.joints.push_back({bones[0], bones[1], bones[2], bones[3]});
    // Dropping the weaker bones can leave less than 1 in total: a kept sum of 0.95 is scaled back
    // to 1. The sum must not be 0.
    mesh.weights.push_back(strongest / glm::dot(strongest, Vec4{1}));
}

}  // namespace

Vec3 Figure::Vertex::Middle() const {
    const Vec3 middle = (lanky.position + huge.position) / 2.0f;
    // Vertices on the left thus answer to regions that are described on the right side only.
    return {std::abs(middle.x), middle.y, middle.z};
}

void Figure::Vertex::Lift(float whenLanky, float whenHuge) {
    lanky.position += lanky.normal * whenLanky;
    huge.position += huge.normal * whenHuge;
}

// This may move the vertices in memory, so hold indices rather than references across a call.
std::uint32_t Figure::Add(Vertex vertex) {
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

Figure::Vertex Mix(const Figure::Vertex& from, const Figure::Vertex& to, float t) {
    const auto mix = [t](const Figure::Form& a, const Figure::Form& b) {
        return Figure::Form{Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t))};
    };
    Figure::Vertex mixed{mix(from.lanky, to.lanky), mix(from.huge, to.huge), {}, Lerp(from.tint, to.tint, t)};
    for (int bone = 0; bone < kBoneCount; ++bone)
        mixed.weights[bone] = Lerp(from.weights[bone], to.weights[bone], t);
    return mixed;
}

Figure GrowFigure(BodyType type) {
    const Anatomy anatomy{type, 1};
    const sdf::Distance huge = anatomy, lanky = Anatomy{type, 0};
    const Mesh surface = sdf::Polygonize(huge, kBodyMeshing);
    const std::vector<Vec3> deflated = Deflate(surface, type);
    const std::vector<BoneWeights> weights = WeighToBones(surface, anatomy);

    // The lanky body has no detail to keep, and an even light suits it.
    std::vector<Vec3> lankyNormals;
    for (const Vec3 point : deflated) lankyNormals.push_back(sdf::Normal(lanky, point, 0.016f));
    // Averaging shortens the normals, hence the `Normalized` below.
    sdf::Diffuse(lankyNormals, sdf::Neighbours(surface), 0.5f);

    Figure figure;
    for (std::size_t i = 0; i < deflated.size(); ++i) {
        Figure::Vertex vertex{{deflated[i], Normalized(lankyNormals[i])},
                              {surface.positions[i], sdf::Normal(huge, surface.positions[i], 0.012f)},
                              weights[i]};
        // A tint cannot grow with the muscle, so the huge body's folds count only a little.
        vertex.tint = Lerp(kWhite, kCreaseTint,
                           Lerp(Enclosure(lanky, vertex.lanky), Enclosure(huge, vertex.huge), 0.4f));
        figure.Add(vertex);
    }
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        figure.triangles.push_back({{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]}});
    }
    return figure;
}

Mesh ToMesh(const Figure& figure) {
    // The shape holds 100/140, about 0.71, of the difference, so that a weight of 100 applies that
    // share and 140 brings out the huge body.
    constexpr float kShare = 100 / kHugeWeight;
    Mesh mesh;
    Mesh::BlendShape muscle{"Muscle"};
    std::vector<int> placed(figure.vertices.size(), -1);
    // Writes a vertex at its first use and returns the stored index after that. Vertices that no
    // triangle uses are left out. The arrays of the mesh and of the shape must grow in step.
    const auto place = [&](std::uint32_t index) {
        if (placed[index] >= 0) return placed[index];
        const Figure::Vertex& vertex = figure.vertices[index];
        mesh.positions.push_back(vertex.lanky.position);
        mesh.normals.push_back(vertex.lanky.normal);
        mesh.colors.push_back(vertex.tint);
        muscle.positions.push_back((vertex.huge.position - vertex.lanky.position) * kShare);
        muscle.normals.push_back((vertex.huge.normal - vertex.lanky.normal) * kShare);
        AppendSkinning(mesh, vertex.weights);
        return placed[index] = int(mesh.positions.size()) - 1;
    };
    for (int slot = 0; slot < kBodySlotCount; ++slot) {
        const auto first = std::uint32_t(mesh.indices.size());
        for (const Figure::Triangle& triangle : figure.triangles) {
            if (triangle.slot != slot) continue;
            for (const std::uint32_t corner : triangle.corners) mesh.indices.push_back(place(corner));
        }
        // A slot without triangles still gets a submesh, so that submesh and slot numbers agree.
        mesh.submeshes.push_back({first, std::uint32_t(mesh.indices.size()) - first, slot});
    }
    mesh.blendShapes.push_back(std::move(muscle));
    return mesh;
}

}  // namespace brawn::art
