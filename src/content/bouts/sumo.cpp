/*
 * Builds the sumo bout on one root: the fight component, its limits and markers, both wrestlers'
 * animator graphs, the shots, sounds, emojis and interface. BuildSumo creates the fight first and
 * fills its fields, then hands it to the camera and interface steps. The fight's own parameter
 * names drive the graphs, so both sides agree on them.
 */
#include "content/bouts/sumo.h"

#include "battles/bout/bout.h"
#include "battles/bout/emoji_spawner.h"
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_layout.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/virtual_camera.h"
#include "framework/effects/effects.h"

namespace brawn {
namespace {

constexpr const char* kClips = "models/clips/sumo.glb";

/// From the ring's centre: as far as the pair goes with all four feet inside, and the ends of the gauge.
constexpr float kReach = 6;
constexpr float kMarkerReach = 6.8f;

// Runs whenever a wrestler leaves the stomp, whether the clip has ended or a charge cuts it short.
void RaiseDust(Animator& wrestler) {
    effects::PlayAt(effects::DustPuff(), wrestler.Owner().Position());
    CameraShake::Shake(0.15f);
}

/// `role` picks the hold: "Player" or "Boss".
AnimatorController Wrestler(const std::string& role) {
    const std::string backward{SumoFight::SumoBackwardHash};
    const std::string charge{SumoFight::SumoForwardHash};
    AnimatorBuilder b;
    // Shows the same clip as "Ready" but is a state of its own, so the fight signal leads to one
    // stomp and cannot start another later.
    b.State("Wait", {kClips, "Ready"}).To("Stomp").If(std::string{SumoFight::FightHash});
    AnimatorState& stomp = b.State("Stomp", {kClips, "Stomp"}).OnExit(RaiseDust);
    // A charge that is already signalled may break into the stomp. Otherwise the stomp ends in
    // "Ready", which listens for the same signal, so a late charge works too.
    stomp.To("Charge").If(charge);
    stomp.Then("Ready");
    b.State("Ready", {kClips, "Ready"}).To("Charge").If(charge);
    b.State("Charge", {kClips, "Charge"}).To("Forward").If(std::string{SumoFight::RunEndHash}).Fade(0.08f);
    // Only the clip depends on the role: "Player" loads "PlayerForward" and "Boss" loads
    // "BossForward", while the state is "Forward" for both. The pushing then swings back and forth
    // for as long as the backward flag changes.
    b.State("Forward", {kClips, role + "Forward"}).To("Backward").If(backward).Fade(0.25f);
    b.State("Backward", {kClips, role + "Backward"}).To("Forward").IfNot(backward).Fade(0.25f);
    b.State("Victory", {kClips, "Victory"}).Then("Celebrate");
    b.State("Celebrate", {kClips, "Celebrate"});
    b.State("Fall", {kClips, "Fall"});
    // Both endings can cut in from any state. Victory goes on to "Celebrate", whereas "Fall" has
    // no way out of its own.
    b.AnyStateTo("Victory").IfTrigger(std::string{SumoFight::VictoryHash});
    b.AnyStateTo("Fall").IfTrigger(std::string{SumoFight::FallHash});
    return b.Build();
}

// The offset serves twice, as the starting place around the ring's centre and as the follow
// offset, so the shot starts where following would put it. Shots are made inactive, and one has to
// be switched on before it can show anything.
VirtualCamera& AddShot(GameObject& root, std::string name, Vec3 offset, Vec3 lookOffset) {
    GameObject& object = root.AddChild(std::move(name), SumoFight::kRingCentre + offset).SetActive(false);
    VirtualCamera& shot = object.Add<VirtualCamera>();
    shot.fieldOfView = 48;
    shot.followOffset = offset;
    shot.lookOffset = lookOffset;
    return shot;
}

/// They all look from +z, which puts the player on the left.
void AddCameras(SumoFight& fight) {
    GameObject& root = fight.Owner();
    GameObject& camera = root.AddChild("Camera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>();
    camera.Add<CameraBrain>();
    camera.Add<CameraShake>();
    fight.virtualCamera = AddShot(root, "RingCam", {2.5f, 10, 19.5f}, {0, 5.2f, 0});
    // The two winning shots mirror each other in x. The player's stands at -23, beyond the right
    // limit, and so looks back from the opponent's end.
    fight.PlayerWinsCam = AddShot(root, "PlayerWinsCam", {-23, 13, 16}, {-3.4f, 3, 0});
    fight.OpponentWinsCam = AddShot(root, "OpponentWinsCam", {23, 13, 16}, {3.4f, 3, 0});
}

void BuildSumo(GameObject& root) {
    root.Add<Bout>();
    SumoFight& fight = root.Add<SumoFight>();
    const Vec3 centre = SumoFight::kRingCentre;
    // Stages are made to be seen from -z.
    fight.RingPosition = root.AddChild("RingPosition", centre).SetLocalRotation(Euler(0, 180, 0));
    // Seen from +z, left is the larger x: with the centre at 0 the limits are 6 and -6.
    // Comparisons must expect leftLimit to be greater than rightLimit.
    fight.leftLimit = centre.x + kReach;
    fight.rightLimit = centre.x - kReach;
    // The markers lie 0.8 beyond the limits on the same sides, and start hidden.
    fight.leftConstraint = root.AddChild("LeftConstraint", centre + kRight * kMarkerReach).SetActive(false);
    fight.rightConstraint = root.AddChild("RightConstraint", centre - kRight * kMarkerReach).SetActive(false);
    fight.playerController = Wrestler("Player");
    fight.bossController = Wrestler("Boss");
    fight.sounds = AddSumoSoundManager(root);
    fight.emojis = AddEmojiSpawner(root);
    AddCameras(fight);
    AddSumoHud(fight);
}

}  // namespace

Template SumoTemplate() {
    return {"SumoMode", BuildSumo};
}

}  // namespace brawn
