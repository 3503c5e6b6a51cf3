#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The calendar. It is open when made; closing it hides its first child, and showing that opens it again.
Template DailyRewardsTemplate();

/// Flags a button's face for as long as a reward waits to be claimed.
void AddDailyRewardBadge(GameObject& face);

}  // namespace brawn
