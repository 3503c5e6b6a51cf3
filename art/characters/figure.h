#pragma once

// A body's surface while it is being made: every vertex in both its lanky and its huge place.

#include "art/kit/skeleton.h"
#include "content/characters/character_look.h"

namespace brawn::art {

using BoneWeights = std::array<float, kBoneCount>;

struct Figure {
    struct Form {
        Vec3 position;
        Vec3 normal;
    };
    struct Vertex {
        Form lanky;
        Form huge;
        BoneWeights weights{};
        Color tint = kWhite;
        /// Part of a hem, so the next hem must not move it.
        bool onHem = false;

        /// Where it is halfway through its growth, folded onto the right side.
        Vec3 Middle() const;
        /// Moves it off the surface.
        void Lift(float whenLanky, float whenHuge);
    };
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        BodySlot slot = kSkinSlot;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    std::uint32_t Add(Vertex vertex);
};

Figure::Vertex Mix(const Figure::Vertex& from, const Figure::Vertex& to, float t);

/// The bare body, weighted to the skeleton.
Figure GrowFigure(BodyType type);

/// Skinned, with one submesh for each `BodySlot` (using the material of that number) and the muscle shape.
Mesh ToMesh(const Figure& figure);

}  // namespace brawn::art
