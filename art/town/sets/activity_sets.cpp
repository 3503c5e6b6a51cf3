#include "art/town/sets/activity_sets.h"

#include "art/town/sets/set_parts.h"

namespace brawn::art {

void AddActivitySets(Scenery& scenery) {
    sets::AddTrainingSets(scenery);
    sets::AddDuelSets(scenery);
    sets::AddFairgroundSets(scenery);
    sets::AddLeisureSets(scenery);
}

}  // namespace brawn::art
