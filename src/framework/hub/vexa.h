#pragma once

#include <map>

#include "engine/core/per_run.h"
#include "framework/config/enums.h"
#include "framework/config/global_info.h"

namespace brawn {

/// The hub: what every feature shares.
class Vexa {
public:
    static inline GlobalInfo& config = PerRun<GlobalInfo>();
    static inline Leagues& leagueInfo = PerRun<Leagues>(Leagues::Beginner);
    static inline auto& leagueOpponents = PerRun<std::map<Leagues, std::vector<CharacterInfo>>>();
};

}  // namespace brawn
