#include "content/stages/arena.h"

#include "battles/versus/default_cutscene_1.h"
#include "battles/versus/setting_camera_values.h"
#include "content/stages/stage_scenery.h"

namespace brawn {
namespace {

/// The fog, if it has a `density`, is the colour of the horizon.
/// The scenery, with its framing for the fight's camera: so far every stage keeps the one that fits them all.
Template Scenery(const std::string& name, const char* model) {
    return {name, [scenery = StageScenery(name, model)](GameObject& root) {
                scenery.build(root);
                root.Add<SettingCameraValues>();
            }};
}

StageOptions Stage(const std::string& name, const char* model, Color ambient, const Sky& sky, float density) {
    return {.stageName = name,
            .prefab = Scenery(name, model),
            .music = {"sounds/music_fight.wav"},
            .cutScene = PreFightCutsceneTemplate(),
            .fog = density > 0,
            .density = density,
            .fogColor = sky.horizon,
            .ambientColor = ambient,
            .customSkyBox = sky,
            .sunDirection = kArenaSun};
}

}  // namespace

StageOptions ArenaStage() {
    return Stage("Arena", "models/stages/arena.glb", Rgb(0xB39BE0),
                 {Rgb(0x120E38), Rgb(0x34208A), Rgb(0x1C1650)}, 0);
}

std::vector<StageOptions> FightStages() {
    return {Stage("Street Court", "models/stages/court.glb", Rgb(0xB4BCE6),
                  {Rgb(0x1E8BFF), Rgb(0xC9F0FF), Rgb(0xC9F0FF)}, 0.002f),
            Stage("Sunset Pier", "models/stages/pier.glb", Rgb(0xE6A0AE),
                  {Rgb(0x6A2FB8), Rgb(0xFF9A62), Rgb(0xFF9A62)}, 0.001f),
            ArenaStage(),
            Stage("Neon Rooftop", "models/stages/rooftop.glb", Rgb(0x98A4EE),
                  {Rgb(0x060A2C), Rgb(0x1B4A8C), Rgb(0x14204E)}, 0.002f),
            Stage("Blossom Temple", "models/stages/temple.glb", Rgb(0xCDB8DE),
                  {Rgb(0x3FB8E0), Rgb(0xFFE6EC), Rgb(0xFFE6EC)}, 0.0022f)};
}

}  // namespace brawn
