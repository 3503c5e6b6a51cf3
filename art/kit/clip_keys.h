#pragma once

#include <vector>

#include "art/kit/pose_solver.h"

namespace brawn::art {

/// A track for every bone, without the keys that their neighbours already give. The Root has one only with
/// `rootMotion`, and then it takes over the hips' travel along the ground.
std::vector<Clip::Track> KeyTracks(const std::vector<float>& times, const std::vector<SolvedPose>& frames,
                                   bool rootMotion);

}  // namespace brawn::art
