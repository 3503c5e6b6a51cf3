#pragma once

#include <algorithm>
#include <map>

#include "art/kit/scenery.h"

namespace brawn::art {

/// Scenery that would hide the player from the follow camera. Each prop is baked with the rest, so that it
/// has the same light and casts a shadow, and then cut out as a node that the game can flatten.
class TallProps {
public:
    explicit TallProps(Scenery& scenery) : scenery_(scenery) {}

    /// One prop, where it stands.
    TallProps& operator+=(const Shape& prop) {
        scenery_ += prop;
        for (const Shape::Vertex& vertex : prop.vertices) owners_[Key(vertex.position)] = count_;
        ++count_;
        return *this;
    }

    /// Moves each prop's triangles from the baked chunks to a node of that name, at the origin.
    void CutOut(Model& baked, const char* nodeName) const {
        std::vector<Shape> props(count_);
        int material = 0;
        for (Mesh& chunk : baked.meshes) {
            if (baked.materials[chunk.submeshes[0].material].transparent) continue;
            material = chunk.submeshes[0].material;
            Shape rest;
            for (std::size_t i = 0; i < chunk.indices.size(); i += 3) {
                const auto owner = [&](int corner) {
                    return Owner(chunk.positions[chunk.indices[i + corner]]);
                };
                const int prop = owner(0);
                Shape& into = prop >= 0 && owner(1) == prop && owner(2) == prop ? props[prop] : rest;
                for (int corner = 0; corner < 3; ++corner) {
                    const std::uint32_t vertex = chunk.indices[i + corner];
                    into.indices.push_back(std::uint32_t(into.vertices.size()));
                    into.vertices.push_back(
                        {.position = chunk.positions[vertex], .color = chunk.colors[vertex]});
                }
            }
            // A mesh may not be empty, so a chunk that is all prop keeps one triangle with no area.
            if (rest.indices.empty())
                rest = {.vertices = {{.position = chunk.positions[0]}}, .indices = {0, 0, 0}};
            chunk = Unlit(rest, material);
        }
        for (const Shape& prop : props) {
            baked.nodes.push_back({.name = nodeName, .mesh = int(baked.meshes.size())});
            baked.meshes.push_back(Unlit(prop, material));
        }
    }

private:
    using Point = std::array<float, 3>;

    static Point Key(Vec3 position) { return {position.x, position.y, position.z}; }
    static Mesh Unlit(const Shape& shape, int material) {
        Mesh mesh = shape.ToMesh();
        mesh.normals.clear();
        mesh.submeshes = {{0, std::uint32_t(mesh.indices.size()), material}};
        return mesh;
    }
    int Owner(Vec3 position) const {
        const auto found = owners_.find(Key(position));
        return found == owners_.end() ? -1 : found->second;
    }

    Scenery& scenery_;
    std::map<Point, int> owners_;
    int count_ = 0;
};

}  // namespace brawn::art
