/*
 * Builds a small yard in which a player can run about and show off his muscles. Three buttons call
 * a Showcase, which plays a move on the player's animator; the Grow button also raises the stored
 * morph value and redraws the body and the power bar from it. That stored value is the only source
 * of the muscle's size, so body and bar agree. BuildYard makes the player before the camera and
 * the panel, as both need him.
 */
#include "content/yard/yard_scene.h"

#include "content/characters/character.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/solids.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/containers.h"
#include "framework/ui_kit/controls.h"
#include "framework/world/camera_follow_player.h"
#include "framework/world/character_sandbox_movement.h"
#include "framework/world/joystick.h"

namespace brawn {
namespace {

// Both references must be set before Start, which already draws the muscle through them.
class Showcase final : public Component {
public:
    Ref<GameObject> player;
    Ref<Image> muscleBar;

    void Grow() {
        GameConstants::IncreaseMorphValue();
        // The value is raised first, so that the flex is performed by the body in its new size.
        ShowMuscle();
        Perform("Flex");
    }
    void Squat() { Perform("Squat"); }
    void Punch() { Perform("Punch"); }

    void Start() override { ShowMuscle(); }

private:
    // The name must be one of the states in FreeRoam, since the move is found by it.
    void Perform(const char* move) { player->Get<Animator>()->CrossFade(move, 0.15f); }
    void ShowMuscle() {
        const auto muscle = static_cast<float>(GameConstants::GetIntPref(integerPref::MorphValue));
        player->Require("Body").Get<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, muscle);
        // A stored value of 70 fills half the bar, and 140 fills it.
        muscleBar->SetFillAmount(muscle / 140);
    }
};

AnimatorController FreeRoam() {
    constexpr const char* kClips = "models/clips/basic.glb";
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Idle"});
    b.State("Run", {kClips, "Run"}).To("Idle").IfNot("ToRun");
    for (const char* move : {"Squat", "Punch", "Flex"}) b.State(move, {kClips, move}).Then("Idle");
    // Running can cut in from any state, so a player who sets off drops his squat, punch or flex
    // at once; otherwise each move plays out and returns to idle.
    b.AnyStateTo("Run").If("ToRun");
    return b.Build();
}

void BuildPanel(GameObject& canvas, Showcase& showcase) {
    using namespace kit;
    const PlateParts panel = Panel(SafeArea(canvas), Bottom(0, 150, 1000, 380));
    showcase.muscleBar = Bar(panel, Top(20, 90, 820), palette::kCoin, "power").fill;
    // Three pills of 290 take 870 of the panel's 1000, which leaves 130 for gaps and margins.
    GameObject& row = Row(panel, Bottom(0, 140));
    Pill(row, Sized(290), palette::kGo, "Grow", Call<&Showcase::Grow>(showcase));
    Pill(row, Sized(290), palette::kPlayer, "Squat", Call<&Showcase::Squat>(showcase));
    Pill(row, Sized(290), palette::kDanger, "Punch", Call<&Showcase::Punch>(showcase));
}

void BuildYard(GameObject& scene) {
    // Registered before the movement is added to the player, so that the controller can already be
    // found under this name.
    Resources::Register(CharacterSandboxMovement::kControllerResource, FreeRoam());
    GameObject& yard = scene.AddChild(ModelTemplate("models/yard.glb"), {0, 0.29f, 0});
    // The yard is raised by 0.29, so the box's centre is at -1 and its top at exactly 0, just
    // below the player's start at 0.3.
    yard.Add<BoxCollider>(Vec3{400, 2, 400}, Vec3{0, -1.29f, 0});
    AddSolids(yard);

    GameObject& player = scene.AddChild("Player", {0, 0.3f, 0}).SetLocalRotation(Euler(0, -90, 0));
    BuildCharacter(player, {});
    CharacterSandboxMovement::AddTo(player);

    GameObject& camera = scene.AddChild("Main Camera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>().fieldOfView = CameraFollowPlayer::kFieldOfView;
    camera.Add<CameraFollowPlayer>().target = player;

    GameObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    const Ref<AudioSource> speaker = canvas.Add<AudioSource>();
    // The reference is captured by value because the callback outlives this function. It ignores
    // the kind of feedback, so each kind gives the same click.
    kit::SetFeedbackSound([speaker](kit::Feedback) { speaker->PlayOneShot({"sounds/click.wav"}); });
    Joystick::Build(canvas);
    Showcase& showcase = canvas.Add<Showcase>();
    showcase.player = player;
    BuildPanel(canvas, showcase);
}

}  // namespace

Template YardScene() {
    return {"Yard", BuildYard};
}

}  // namespace brawn
