/*
 * Puts together the stages for sumo bouts and for the two clubs. Stage fills in what they share,
 * the duel's music and the arena's sunlight, while each caller brings its prefab, ambient colour
 * and sky. The sumo prefabs pass through RaisedRing, and the clubs use their scenery as it is.
 */
#include "content/stages/bout_stages.h"

#include "content/stages/arena.h"
#include "content/stages/stage_scenery.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

StageOptions Stage(Template prefab, Color ambient, const Sky& sky) {
    // Taken from the prefab, so that the two names cannot differ.
    return {.stageName = prefab.name,
            .prefab = prefab,
            .music = {"sounds/music_duel.wav"},
            .ambientColor = ambient,
            .customSkyBox = sky,
            .sunDirection = kArenaSun};
}

Template RaisedRing(const std::string& name, const char* model) {
    // Lowers the scenery by the ring's height, so that a ring top modelled at that height comes to
    // lie at the root's own level. The Centre node is not lowered with it.
    return {name, [model](GameObject& root) {
                root.AddChild("Centre");
                root.AddChild(StageScenery("Scenery", model), {0, -kSumoRingHeight, 0});
            }};
}

}  // namespace

std::vector<StageOptions> SumoStages() {
    return {Stage(RaisedRing("Grand Hall", "models/stages/sumo_hall.glb"), Rgb(0xDDB4B8),
                  {Rgb(0x1C0C1E), Rgb(0x3A1626), Rgb(0x3A1626)}),
            Stage(RaisedRing("Volcano", "models/stages/volcano.glb"), Rgb(0xE8A8A8),
                  {Rgb(0x2A1460), Rgb(0xFF7A4A), Rgb(0x4A3A68)})};
}

// A club's horizon is the colour of the haze that the duel fills it with.

StageOptions DiscoStage() {
    return Stage(StageScenery("Neon Disco", "models/stages/disco.glb"), Rgb(0xB8A4F4),
                 {Rgb(0x585EFA), Rgb(0x585EFA), Rgb(0x585EFA)});
}

StageOptions PoolPartyStage() {
    return Stage(StageScenery("Pool Party", "models/stages/pool_party.glb"), Rgb(0xE8BCDC),
                 {Rgb(0xB878F8), Rgb(0xFF8BBC), Rgb(0xFF8BBC)});
}

}  // namespace brawn
