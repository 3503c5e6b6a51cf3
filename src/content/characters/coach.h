#pragma once

namespace brawn {

/// Gives the bouts' lessons their coach, for this run.
void RegisterCoach();

}  // namespace brawn
