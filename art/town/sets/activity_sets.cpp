/*
 * Passes the same scenery and tall props to the training, duel, fairground and leisure sets in
 * turn.
 */
#include "art/town/sets/activity_sets.h"

#include "art/town/sets/set_parts.h"

namespace brawn::art {

void AddActivitySets(Scenery& scenery, TallProps& tall) {
    sets::AddTrainingSets(scenery, tall);
    sets::AddDuelSets(scenery, tall);
    sets::AddFairgroundSets(scenery, tall);
    sets::AddLeisureSets(scenery, tall);
}

}  // namespace brawn::art
