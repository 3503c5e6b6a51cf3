/*
 * Builds the twerk duel: a camera that blends between shots, the battle, the enemy, the game
 * manager and the interface. Both dancers share one animator graph and one set of shot positions,
 * mirrored by a side or direction. The enemy is made before the game manager, which keeps a
 * reference to it.
 */
#include "content/bouts/twerk.h"

#include "battles/bout/bout.h"
#include "battles/twerk/twerk_battle.h"
#include "battles/twerk/twerk_game_manager.h"
#include "battles/twerk/twerk_layout.h"
#include "content/bouts/twerk_marks.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/virtual_camera.h"
#include "framework/effects/effects.h"

namespace brawn {
namespace {

using twerk::kHalfGap;

/// Wide, because the clubs' haze begins 15 units from the lens.
constexpr float kFieldOfView = 60;

/// The player has the audience on the left, and takes the clips that end in "Mirrored".
AnimatorController DancerController(const std::string& side) {
    // Adds the side to the clip's name only, so "Bump" with "Mirrored" loads "BumpMirrored" while
    // the state remains "Bump". Code that uses state names need not know the side.
    const auto clip = [&side](const char* name) { return Motion{twerk::kClipFile, name + side}; };
    AnimatorBuilder b;
    b.Parameter("WaitForSlap");
    b.State("Groove", clip("Groove"));
    b.State("Bump", clip("Bump")).Then("Groove");
    b.State("Stagger", clip("Stagger")).Then("Groove");
    b.State("KnockOut", clip("KnockOut"));
    b.State("Dance", clip("Dance"));
    // The heaviest hit comes first, so a knock-out wins if several of these are set at once. Bump
    // and Stagger return to the groove by themselves; KnockOut and Dance do not.
    b.AnyStateTo("KnockOut").If("hit_3").Fade(0.04f);
    b.AnyStateTo("Stagger").If("hit_2").Fade(0.04f);
    b.AnyStateTo("Bump").If("punch");
    b.AnyStateTo("Dance").If("dance").Fade(0.25f);
    return b.Build();
}

// Aims the shot from its position towards a point, so the two must differ. The shot comes back
// active, and callers switch off those that should wait.
GameObject& AddShot(GameObject& root, const char* name, Vec3 from, Vec3 at) {
    GameObject& shot = root.AddChild(name, from).SetLocalRotation(LookRotation(at - from));
    shot.Add<VirtualCamera>().fieldOfView = kFieldOfView;
    return shot;
}

/// For the dancer who bumps along x in `direction`.
TwerkGameManager::Shots AddShots(GameObject& root, float direction, Vec3 danceFrom) {
    // Multiplying by this flips x alone. With direction -1 the bump shot moves from x 1.8 to -1.8
    // and keeps its height and depth. The dance position is passed in whole because the two sides'
    // positions are not mirror images, though its target is still mirrored.
    const Vec3 way{direction, 1, 1};
    return {.bump = AddShot(root, "Bump Shot", way * Vec3{1.8f, 4.6f, -15.4f}, way * Vec3{0.15f, 4.2f, 0})
                        .SetActive(false),
            // From behind the winner, so that the loser flies off into the picture and not out of it.
            .knockOut = AddShot(root, "Knock-out Shot", way * Vec3{-12, 7.5f, -14}, way * Vec3{1.7f, 4, 0})
                            .SetActive(false),
            .dance = AddShot(root, "Dance Shot", danceFrom, way * Vec3{-kHalfGap, 4.9f, 0}).SetActive(false)};
}

// Side 1 stands at x 1.75 with a yaw of 90 and side -1 at -1.75 with -90, so each faces away from
// the middle.
GameObject& AddSpawnPoint(GameObject& root, const char* name, float side) {
    return root.AddChild(name, {side * kHalfGap, 0, 0}).SetLocalRotation(Euler(0, side * 90, 0));
}

void BuildTwerk(GameObject& root) {
    root.Add<Bout>();
    GameObject& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<CameraBrain>().blendSeconds = 0.55f;
    camera.Add<CameraShake>();
    // The only shot left active, so the duel opens on it and returns to it when the others are
    // off.
    AddShot(root, "Duel Shot", {0, 5.6f, -16}, {0, 3.75f, 0});

    auto& battle = root.AddChild("TwerkBattle").Add<TwerkBattle>();
    battle.music = {"sounds/music_duel.wav"};

    auto& enemy = root.AddChild("TwerkEnemy").Add<TwerkEnemy>();
    enemy.spawnPoint = AddSpawnPoint(root, "EnemySpawnPoint", 1);
    enemy.playerTwoController = DancerController("");
    enemy.Owner().Add<TwerkLevelManager>().enemyManager = enemy;

    auto& game = root.AddChild("TwerkGameManager").Add<TwerkGameManager>();
    game.enemyManager = enemy;
    game.spawnPoint = AddSpawnPoint(root, "PlayerSpawnPoint", -1);
    game.playerOneController = DancerController("Mirrored");
    game.HitEffect = effects::HitSpark();
    // The direction is the way a dancer bumps, opposite to the side of the spawn point: the player
    // stands at -1.75 and bumps towards +x.
    game.playerShots = AddShots(root, 1, {-7.5f, 5, -12.5f});
    game.enemyShots = AddShots(root, -1, {-2.5f, 5, -13.5f});
    AddTwerkHud(root, game, battle);
}

}  // namespace

Template TwerkTemplate() {
    return {"TwerkMode", BuildTwerk};
}

}  // namespace brawn
