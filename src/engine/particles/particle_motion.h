#pragma once

#include <optional>

#include "engine/particles/particle_system.h"

namespace brawn {

/// One particle's beginning: with its layer, all that decides the rest of its life.
struct ParticleBirth {
    std::uint64_t seed;
    /// How far round a ring it stands, 0 to 1.
    float turn;
    Transform emitter;
};

/// The particle `age` seconds on, or nothing if it has died.
std::optional<Particle> ParticleAt(const ParticleSettings& layer, const ParticleBirth& birth, float age);

/// No part of any particle of the layer gets farther than this from an emitter of scale 1.
float ReachOf(const ParticleSettings& layer);

}  // namespace brawn
