// Draws two fighters on every stage into a folder, one PNG for each stage and view.

#include <fmt/core.h>

#include "content/characters/character.h"
#include "content/characters/roster.h"
#include "content/stages/arena.h"
#include "content/stages/bout_stages.h"
#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "framework/hub/stage_light.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    using namespace brawn;
    if (argc != 2) {
        fmt::print(stderr, "usage: stagesheet FOLDER\n");
        return 1;
    }
    constexpr int kWidth = 360, kHeight = 640;
    const Window window{Window::Kind::Offscreen, kWidth, kHeight};
    const Engine engine{{}};
    Screen::SetSize(kWidth, kHeight);
    GameObject& eye = CreateObject("Camera");
    eye.Add<Camera>().fieldOfView = 50;

    const std::pair<const char*, Vec3> views[]{
        {"front", {0, 8, -30}}, {"side", {-22, 6, -10}}, {"back", {7, 7, 15}}};
    // Must not be empty, as the fighters pick from it by remainder.
    const std::vector<CharacterLook> looks = PlayableLooks();
    Renderer renderer;
    std::size_t count = 0;
    std::vector<StageOptions> stages = FightStages();
    // The ring and the two party stages follow the fight stages, and this order decides the
    // numbers in the file names.
    for (const StageOptions& ring : SumoStages()) stages.push_back(ring);
    stages.insert(stages.end(), {DiscoStage(), PoolPartyStage()});
    for (const StageOptions& stage : stages) {
        ApplyLightOf(stage);
        GameObject& set = CreateObject("Set");
        set.AddChild(stage.prefab);
        for (const float side : {-1.0f, 1.0f}) {
            // The count runs on across stages, so each takes the next two looks and wraps round.
            // With five looks, the third stage gets looks 4 and 0.
            CharacterLook look = looks[count++ % looks.size()];
            look.muscle = 100;
            GameObject& fighter = set.AddChild("Fighter");
            BuildCharacter(fighter, look);
            // Mirrored about the middle: the left fighter stands at x = -3.6 with a yaw of 130,
            // the right one at 3.6 with -130.
            fighter.SetPosition({3.6f * side, 0, 0}).SetRotation(Euler(0, -130 * side, 0)).SetLocalScale(4);
        }
        for (const auto& [name, position] : views) {
            eye.SetPosition(position).LookAt({0, 6.5f, 0});
            // Two fighters were counted for each stage so far, so half the count numbers the
            // stages from 1: the first gives 1_front.png.
            renderer.Capture().SavePng(fmt::format("{}/{}_{}.png", argv[1], name, count / 2));
        }
        // Gone at once, or this set would still stand in the next stage's pictures.
        DestroyImmediate(set);
    }
}
