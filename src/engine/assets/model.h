#pragma once

// What a .glb file holds, in the game's own space. The art programs fill these same structures.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brawn {

/// The renderer's copy of a mesh; made when the mesh is first drawn.
struct GpuMesh;

/// Indexed triangles. The outside of a triangle (a, b, c) is where cross(b - a, c - a) points.
struct Mesh {
    /// A run of `indices` drawn with one material. Its place in `submeshes` is its material slot.
    struct Submesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Into `Model::materials`; -1 for plain white.
        int material = -1;
    };
    /// What weight 100 adds to each vertex.
    struct BlendShape {
        std::string name;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// Optional, like the three after it. Multiplies the material's colour.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    /// Into `Model::joints`.
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;
    /// A mesh that is written without any gets one, plain white, over all its triangles.
    std::vector<Submesh> submeshes;
    std::vector<BlendShape> blendShapes;
    /// Of `positions`; set on load.
    Bounds bounds;

    mutable std::shared_ptr<GpuMesh> gpu;
};

/// Keyed movement of nodes, which it finds by name.
struct Clip {
    template <class T>
    struct Keys {
        std::vector<float> times;
        std::vector<T> values;
    };
    /// Local values, linear between keys. A part without keys is left alone.
    struct Track {
        std::string node;
        Keys<Vec3> position;
        Keys<Quat> rotation;
        Keys<Vec3> scale;
    };
    /// Calls the game when playback passes `time`.
    struct Event {
        float time = 0;
        std::string name;
        float value = 0;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

struct Model {
    struct Material {
        std::string name;
        Color color = kWhite;
        /// Shown as coloured, with no lighting: for glows, and for scenery whose light is baked.
        bool unlit = false;
        bool transparent = false;
        bool doubleSided = false;
    };
    struct Node {
        std::string name;
        /// An earlier node, or -1.
        int parent = -1;
        Transform local;
        /// Into `meshes`, or -1. A mesh with `joints` is skinned and given in the model's own space.
        int mesh = -1;
    };
    struct Joint {
        int node = 0;
        Mat4 inverseBind{1};
    };

    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    /// A model has at most one skeleton.
    std::vector<Joint> joints;
    std::vector<Clip> clips;

    /// For `Assets::Load`. Throws `AssetError`.
    static Model Load(std::string_view name);
    std::size_t Bytes() const;
};

}  // namespace brawn
