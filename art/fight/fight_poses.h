#pragma once

// The poses that the fight's clips share. They are made to be read from the side.

#include "art/fight/timeline.h"

namespace brawn::art {

enum class Side { Left, Right };

/// The fighting guard, upright enough that two of them do not tangle.
Pose Stance();
/// The stance sunk by `depth`, before a jump or after one.
Pose Dip(float depth);
/// In the air with the knees pulled up; the hips are at standing height.
Pose Tuck();
/// Drawn back to throw that hand. `amount` 1 is a full wind-up.
Pose Coil(Side side, float amount);
/// A straight punch with the fist at `target`, from a stance `advance` further forward.
Pose Straight(Side side, Vec3 target, float advance = 0);
/// A left hook with the fist at `target`.
Pose LeftHook(Vec3 target, float advance = 0);

/// Out on the feet, with the arms hanging.
Pose Dazed();
/// `pose` with its head knocked back and turned by `twist`. `force` 1 is a solid punch.
Pose Snapped(Pose pose, float force, float twist = 0);
/// `pose` folded round a blow to the belly.
Pose Folded(Pose pose, float force);
/// Just off the ground and arched back, with the limbs left behind.
Pose Launched();
/// The moment that the back meets the floor at `z`, with the limbs still in the air.
Pose Crashed(float z);
/// Goes on from `Crashed` to bounce, flop and lie still until `end`, at least 34 frames after `landed`.
void BounceAndLie(Timeline& body, int landed, int end);

}  // namespace brawn::art
