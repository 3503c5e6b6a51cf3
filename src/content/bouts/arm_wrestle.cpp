/*
 * Assembles the arm-wrestling bout as a tree of objects and wires its managers to one another. The
 * table and both spawn points hang under one turned set, while the camera and the managers hang
 * under the root and keep its axes. Each wrestler gets an animator whose struggle is a blend over
 * one "Lead" value. The managers are added in the order of their references, since each later one
 * is given those made before it.
 */
#include "content/bouts/arm_wrestle.h"

#include "battles/arm_wrestle/animation_manager.h"
#include "battles/arm_wrestle/game_manager.h"
#include "battles/arm_wrestle/tap_bar_controller.h"
#include "battles/arm_wrestle/ui_manager.h"
#include "battles/bout/bout.h"
#include "content/bouts/arm_wrestle_fit.h"
#include "content/characters/character.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/mesh_renderer.h"

namespace brawn::arm_wrestle {
namespace {

constexpr const char* kClips = "models/clips/arm_wrestle.glb";
/// The table stands askew, so that the hands swing across the picture as well as into it.
constexpr float kTableYaw = -24;

/// `side` is "Player" or "Enemy". The two are timed alike, which keeps their hands together.
AnimatorController Wrestler(const std::string& side, const char* waiting) {
    std::vector<BlendPoint> holds;
    for (int hold = 0; hold < kHoldCount; ++hold) {
        // Spreads the clips evenly over "Lead": hold 0 sits at -1, hold 2 at 2 * 2 / 8 - 1 = -0.5,
        // hold 4 at 0 and hold 8 at 1.
        holds.push_back({LeadOfHold(hold), {kClips, side + "Hold" + std::to_string(hold)}});
    }
    AnimatorBuilder builder;
    builder.State(waiting, {kClips, side + "Ready"}).To("Wrestle").IfTrigger("Wrestle");
    builder.Blend("Wrestle", "Lead", std::move(holds));
    // One word, such as "PlayerWin", names the state, its clip and its trigger. An ending can cut
    // in from any state, even before the struggle has begun.
    for (const std::string& ending : {side + "Win", side + "Lose"}) {
        builder.State(ending, {kClips, ending});
        builder.AnyStateTo(ending).IfTrigger(ending);
    }
    return builder.Build();
}

void BuildTable(GameObject& table) {
    BuildModel(table, "models/arm_wrestle_table.glb", "Table");
    for (Material& material : table.Get<MeshRenderer>()->materials) material.outline = true;
    table.AddChild("Shadow").SetLocalScale(kCharacterScale * 1.3f).Add<BlobShadow>();
}

GameObject& AddCameraBoom(GameObject& root) {
    // The boom is the pivot, 5.5 up, and the eye hangs 15.5 behind it, so turning the boom swings
    // the eye round at a fixed distance.
    GameObject& boom = root.AddChild("CameraBoom", {0, 5.5f, 0}).SetLocalRotation(Euler(16, 0, 0));
    GameObject& eye = boom.AddChild("Camera", {0, 0, -15.5f});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>().fieldOfView = 50;
    eye.Add<CameraShake>();
    return boom;
}

/// Facing the table from the `side` (-1 or 1) of its x axis.
GameObject& AddSpawnPoint(GameObject& set, const char* name, float side) {
    // The stand-off is in a character's units, hence the scale. Side -1 gets a yaw of 90 and side
    // 1 gets -90, so both look at the middle.
    return set.AddChild(name, {side * kStandOff * kCharacterScale, 0, 0})
        .SetLocalRotation(Euler(0, -90 * side, 0));
}

void BuildBout(GameObject& root) {
    root.Add<Bout>();
    GameObject& set = root.AddChild("Set").SetLocalRotation(Euler(0, kTableYaw, 0));
    auto& fight = set.Add<ArmWrestleFight>();
    fight.woodTable = {"Table", BuildTable};

    GameObject& managers = root.AddChild("Managers");
    auto& game = managers.Add<GameManager>();
    game.spawnPoint = AddSpawnPoint(set, "PlayerSpawnPoint", -1);
    game.playerOneController = Wrestler("Player", "Ready");
    // Has to come before LevelManager is filled in, which copies `game.tapBarController`; nothing
    // else here sets that.
    AddHud(root, game, fight);

    auto& enemies = managers.Add<EnemyManager>();
    enemies.spawnPoint = AddSpawnPoint(set, "EnemySpawnPoint", 1);
    enemies.playerTwoController = Wrestler("Enemy", "WaitForSlap");

    auto& levels = managers.Add<LevelManager>();
    levels.tapBarController = game.tapBarController;
    levels.enemyManager = enemies;

    auto& acting = managers.Add<AnimationManager>();
    acting.gameManager = game;
    acting.enemyManager = enemies;
    acting.cameraBoom = AddCameraBoom(root);
}

}  // namespace
}  // namespace brawn::arm_wrestle

namespace brawn {

Template ArmWrestleTemplate() {
    return {"ArmWrestle", arm_wrestle::BuildBout};
}

}  // namespace brawn
