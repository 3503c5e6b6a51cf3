/*
 * Assembles a slap duel under one root object and returns its GameController with references to
 * the parts it works with. Small helpers each build one piece, and AddSlapDuel joins them in an
 * order that matters: the interface goes in before the camera, because the camera needs the power
 * bar. The animator parameter "Turn" then decides whose view the camera swings to.
 */
#include "content/bouts/slap.h"

#include "battles/bout/bout.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/ringside.h"
#include "content/bouts/slap_set.h"
#include "content/characters/character.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace brawn {

namespace {

// The camera stands a little behind whoever slaps, so that the face that takes it is in view.
constexpr Vec3 kPlayerView{-2.4f, 6.2f, -8.2f};
// The player's view mirrored in x, so both sides are seen from the same height and distance.
constexpr Vec3 kEnemyView{2.4f, 6.2f, -8.2f};
constexpr Vec3 kLookAt{0, 4.1f, 0};

// Moves the camera between two points in 0.9 seconds. The look target has a single key, so it
// holds still while the position changes and the pair stay in the picture.
PropertyClip Swing(Vec3 from, Vec3 to) {
    return PropertyClip{}.Look("", {{0, from}, {0.9f, to, Ease::InOutSine}}, {{0, kLookAt}});
}

// "Turn" starts at 1, so after the opening the camera rests on the player's view until "Turn"
// becomes 0. From then on the two swings alternate. Each starts where the other ends, which is why
// a fade of 0 shows no jump once a swing has finished.
AnimatorController CameraMoves() {
    AnimatorBuilder b;
    b.Parameter("Turn", 1);
    b.State("Opening", Swing({-4, 9, -12}, kPlayerView)).Loop(false).To("Enemy").IfNot("Turn").Fade(0);
    // The event comes early in this swing but late in the player's.
    b.State("Enemy", Swing(kPlayerView, kEnemyView))
        .EventAt(0.1f, "SetPowerPower")
        .To("Player")
        .If("Turn")
        .Fade(0);
    b.State("Player", Swing(kEnemyView, kPlayerView))
        .EventAt(0.9f, "SetPowerPower")
        .To("Enemy")
        .IfNot("Turn")
        .Fade(0);
    return b.Build();
}

// The controller and the animator sit on the outer object, while the lens and the main camera tag
// belong to the child "Eye". Code that finds the camera by tag therefore gets the child, not the
// object that is returned.
GameObject& AddCamera(GameObject& root, PowerBar& gauge) {
    GameObject& camera = root.AddChild("Slap Camera", kPlayerView);
    GameObject& eye = camera.AddChild("Eye");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>().fieldOfView = CameraController::kWideFieldOfView;
    camera.Add<CameraController>().powerBar = gauge;
    camera.Add<Animator>(CameraMoves());
    return camera;
}

GameObject& AddSpot(GameObject& root, std::string name, const slap_set::Spot& spot) {
    return root.AddChild(std::move(name), spot.position).SetLocalRotation(Euler(0, spot.yaw, 0));
}

std::vector<AudioClip> Clips(const std::vector<std::string>& files) {
    std::vector<AudioClip> clips;
    for (const std::string& file : files) clips.push_back({file});
    return clips;
}

SoundManager& AddSounds(GameObject& root) {
    GameObject& speaker = root.AddChild("SoundManager");
    speaker.Add<AudioSource>();
    speaker.AddChild("Crowd").Add<AudioSource>();
    auto& sounds = speaker.Add<SoundManager>();
    sounds.Slaps = Clips(slap_set::Slaps());
    sounds.Cheers = Clips(slap_set::Cheers());
    sounds.Wins = Clips(slap_set::Wins());
    sounds.Loses = Clips(slap_set::Loses());
    return sounds;
}

void AddCrowd(GameObject& root) {
    const AnimatorController moves = slap_set::SpectatorController();
    for (const slap_set::Spectator& spectator : slap_set::Spectators()) {
        GameObject& body = AddSpot(root, "Spectator", spectator.spot);
        BuildCharacter(body, spectator.look);
        body.Add<Animator>(moves);
        body.Add<Audience>();
    }
}

}  // namespace

GameController& AddSlapDuel(GameObject& root) {
    root.Add<Bout>();
    root.Add<GlobalValues>();
    auto& duel = root.AddChild("GameController").Add<GameController>();
    duel.playerOneController = duel.playerTwoController = slap_set::SlapperController();
    duel.PlayerSpawnpoint = AddSpot(root, "PlayerSpawnPoint", slap_set::kPlayerSpot);
    duel.EnemySpawnPoint = AddSpot(root, "EnemySpawnPoint", slap_set::kEnemySpot);
    duel.sounds = AddSounds(root);
    AddSlapHud(root.AddChild("Canvas"), duel);
    // This dereferences the power bar, so it has to stay below the interface step, which is given
    // the duel to fill in.
    duel.gameCam = AddCamera(root, *duel.powerBar);
    AddCrowd(root);
    return duel;
}

Template SlapModeTemplate() {
    return {"SlapMode", [](GameObject& root) { AddSlapDuel(root).woodTable = slap_set::WoodTable(); }};
}

}  // namespace brawn
