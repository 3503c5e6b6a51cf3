/*
 * Sets up a practice sumo in which both wrestlers hang from one parent, so moving that parent
 * along its way moves the pair together. OpenTapBarSumo clears the screen, picks the stage and its
 * music, and only then creates the bout.
 */
#include "content/bouts/tap_bar_sumo.h"

#include "battles/bout/bout.h"
#include "battles/sumo/sumo_mode_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"

namespace brawn {
namespace {

constexpr const char* kClips = "models/clips/sumo.glb";
/// From the ring's centre to either end of the pair's way, and from the pair's middle to each wrestler.
constexpr float kReach = 6.5f;
constexpr float kHalfGap = 2.2f;

// Once pushing, a wrestler stays in that state until "Win" or "Lose" arrives. The two sides differ
// only in the push clip.
AnimatorController Wrestler(const char* push) {
    AnimatorBuilder b;
    b.State("Ready", {kClips, "Ready"}).To("Push").IfTrigger("SumoUp").Fade(0.3f);
    b.State("Push", {kClips, push});
    b.State("Victory", {kClips, "Victory"}).Then("Celebrate");
    b.State("Celebrate", {kClips, "Celebrate"});
    b.State("Fall", {kClips, "Fall"});
    b.AnyStateTo("Victory").IfTrigger("Win");
    b.AnyStateTo("Fall").IfTrigger("Lose");
    return b.Build();
}

void BuildTapBarSumo(GameObject& root) {
    root.Add<Bout>();
    auto& sumo = root.Add<SumoModeController>();
    Bout::BuildStage(root);

    // The ends and the pair share this parent, so their local x values compare directly: 0 for the
    // player's end, 13 for the opponent's, and 6.5, halfway, for the pair at the start.
    GameObject& way = root.AddChild("Way", {-kReach, 0, 0});
    sumo.boundaries[0] = way.AddChild("PlayerEnd");
    sumo.boundaries[1] = way.AddChild("OpponentEnd", {2 * kReach, 0, 0});
    GameObject& pair = way.AddChild("Fighters", {kReach, 0, 0});
    sumo.fightersParent = pair;
    sumo.playerController =
        Bout::SpawnPlayer(pair, {-kHalfGap, 0, 0}, 90, Wrestler("PlayerForward")).Get<Animator>();
    // The boss is dereferenced at once, so one must be available before this is built.
    sumo.OpponentController =
        Bout::Spawn(*Match::NextSumoBoss(), pair, {kHalfGap, 0, 0}, -90, Wrestler("BossForward"))
            .Get<Animator>();

    GameObject& camera = root.AddChild("Camera", {0, 10, -25});
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>().fieldOfView = 50;
    sumo.mainCam = camera;
    AddTapBarHud(sumo);
}

}  // namespace

void OpenTapBarSumo() {
    Vexa::TearDownForBattle(GamePlay::SumoMode);
    Vexa::HideHeader();
    // Needs at least one sumo stage in the config. The stage has to be set before the next line
    // reads its music and before the bout builds its stage.
    Vexa::SetStage(Vexa::config.sumoStages.at(0));
    Vexa::PlayMusic(Vexa::GetStage()->music);
    Instantiate({"TapBarSumo", BuildTapBarSumo});
}

}  // namespace brawn
