#pragma once

// Stock poses to start from. Clips that begin and end on the same one cut together without a jump.

#include "art/kit/pose.h"

namespace brawn::art {

/// At ease, chest out, arms hanging clear of the lats.
Pose Stand();
/// A boxer's stance: left foot forward, fists up, eyes ahead.
Pose Guard();
/// Feet wide and flat. `depth` 0 is standing and 1 has the thighs level; the weight stays over the feet.
Pose Crouch(float depth);
/// A wrestler's squat, with the hands on the knees.
Pose SumoStance();
Pose HandsOnHips();
/// Chin out and hands behind the back: offering a cheek to be slapped.
Pose Braced();
Pose DoubleBiceps();
/// Both fists in the air.
Pose Victory();
/// Beaten: head hung, shoulders round.
Pose Slump();
/// On a seat whose top is `height` above the floor, with the hips over the origin.
Pose Sit(float height = 0.36f);
/// The hips over the origin and the head toward -z.
Pose LieOnBack();
/// The hips over the origin and the head toward +z.
Pose LieOnFront();
/// A push-up, head toward +z. `depth` 0 has the arms straight and 1 the chest at the floor.
Pose Plank(float depth = 0);

}  // namespace brawn::art
