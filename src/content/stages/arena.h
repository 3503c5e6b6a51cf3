#pragma once

#include "framework/config/stage_options.h"

namespace brawn {

/// The way a fight stage's light travels, for the baker and for whoever stands in it.
inline constexpr Vec3 kArenaSun{0.3f, -0.7f, 0.65f};

/// The spot-lit show arena. Its floor is at y 0 and clear for 30 x 14 about the origin; it is seen from -z.
StageOptions ArenaStage();

/// Every place to fight in, all with the same clear floor. The arena is at `GlobalInfo::kCutsceneStage`.
std::vector<StageOptions> FightStages();

}  // namespace brawn
