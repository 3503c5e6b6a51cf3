#pragma once

// The ten challenges of the challenges list, easiest first.

#include <string_view>
#include <vector>

#include "framework/config/challenge_info.h"
#include "framework/config/enums.h"

namespace brawn {

struct ChallengeFight {
    /// Whom the player meets: a place in that league's list of opponents.
    Leagues league = Leagues::Beginner;
    int opponent = 0;
    /// The opponent's life as a multiple of the league's, so that a strong player still has time to meet
    /// the conditions before the knockout.
    float toughness = 1;
    std::vector<ChallangeInfo> conditions;
};

/// What a tap and the fight's small buttons can meet: punches (a tap), kicks (the button, or the end of
/// a run of taps), jumps, and the clock.
const std::vector<ChallengeFight>& ChallengeFights();

/// The name of the icon that stands for a kind of condition.
std::string_view ChallengeIcon(ChallangesType type);

/// The number that a condition asks for: a count, or the seconds in which to win.
int ChallengeGoal(const ChallangeInfo& condition);

}  // namespace brawn
