#pragma once

#include "art/characters/anatomy.h"
#include "art/characters/figure.h"

namespace brawn::art {

/// How much each bone moves each vertex of the surface of `anatomy`.
std::vector<BoneWeights> WeighToBones(const Mesh& surface, const Anatomy& anatomy);

/// The skeleton, bound to a body that was sculpted with its arms lifted by `kArmLift`.
Model BoundSkeleton();

}  // namespace brawn::art
