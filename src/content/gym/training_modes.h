#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/template.h"

namespace brawn {

/// The last repetition of each set brings on the morph pulse.
inline constexpr int kRepetitionsInASet = 75;

/// Repeats a one-repetition motion once a second, and pays for each.
AnimatorController ExerciseController(const Motion& repetition);

Template SquatsTemplate();
Template CurlsTemplate();
Template PushUpsTemplate();
Template FarmPushUpsTemplate();
Template BenchPressTemplate();

}  // namespace brawn
