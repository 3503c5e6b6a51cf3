// The newcomer falls like a meteor, rises from the crater, and then shows off in a loop behind the offer.

#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/timeline.h"
#include "framework/effects/effects.h"
#include "framework/ui_kit/kit.h"
#include "meta/cutscenes/default_trial_cutscene.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

/// The moment of the clip "Entrance" at which the feet touch down.
constexpr float kLanding = 0.7f;
// Half a second before the loop, so that going back to kLoopStart does not set off the fanfare and
// the cheer again.
constexpr float kReveal = 1.7f;
// The skip button gives way to the offer here, and each later pass starts from here.
constexpr float kLoopStart = 2.2f;
/// One pass of the clip "HeroLoop" later.
constexpr float kLoopEnd = kLoopStart + 5;
constexpr float kScale = 4;

// Indices into the list of clips that Build passes on, in the same order.
enum Sound { kMeteor, kFanfare, kCheer };

Timeline Script() {
    // One fall for both the character and the meteor, so that they stay together all the way from
    // (5, 30, 6) to the origin. InSine gathers speed toward the ground.
    const PropertyClip fall =
        PropertyClip{}.Position("", {{0, {5, 30, 6}}, {kLanding, {0, 0, 0}, Ease::InSine}});
    const Vec3 hero{0, 3.9f, 0};
    // The stretch from 2.2 to 7.2 is the loop. The camera has the same position and target at both
    // ends, so the jump back does not show; change one of those keys and the other must follow.
    // "HeroLoop" comes in without a blend, as a blend would mix "Entrance" into the start of every
    // pass. The crater's own keys count from the landing, so it is full size at 0.9.
    return Timeline{kLoopEnd}
        .Play(kPlayerTrack, 0, {kShowOffClips, "Entrance"})
        .Play(kPlayerTrack, kLoopStart, {kShowOffClips, "HeroLoop"}, {.blend = 0})
        .Animate(kPlayerTrack, 0, fall)
        .Animate("Meteor", 0, fall)
        .Animate("Crater", kLanding, PropertyClip{}.UniformScale("", {{0, 0.3f}, {0.2f, 1, Ease::OutBack}}))
        .CameraMove(CutSceneBase::kCameraTrack, {{0, {7, 3, -24}, {4, 28, 5}},
                                                 {kLanding, {6, 3.5f, -17}, {0, 3.5f, 0}, Ease::InSine},
                                                 {kReveal - 0.4f, {3, 3.5f, -14.5f}, {0, 3.2f, 0}},
                                                 {kLoopStart, {-4, 4.5f, -22}, hero},
                                                 {(kLoopStart + kLoopEnd) / 2, {4, 5.5f, -21.5f}, hero},
                                                 {kLoopEnd, {-4, 4.5f, -22}, hero}})
        .Activate("Meteor", 0, kLanding)
        .Activate("Crater", kLanding)
        .Activate("Angry", 0, kReveal - 0.2f)
        .Activate("Intro", kReveal - 0.2f)
        .Activate("Cheer", kLoopStart + 1.3f, kLoopStart + 2.6f)
        .Activate("Title", kReveal)
        .Activate("Skip", kLanding, kLoopStart)
        // Late, so that a finger still tapping for the exercise does not answer it.
        .Activate("Offer", kLoopStart)
        .Signal(0, ShowCues::kSound, kMeteor)
        .Signal(kLanding, ShowCues::kFlash, 0.2f)
        .Signal(kLanding, ShowCues::kShake, 0.7f)
        .Signal(kReveal, ShowCues::kSound, kFanfare)
        .Signal(kReveal, ShowCues::kSound, kCheer)
        .Signal(kLoopStart, "GetCurrentTime")
        .Signal(kLoopEnd, "StartLoop");
}

void AddDressing(GameObject& root, DefaultTrialCutscene& scene) {
    // Left active, unlike the crater, since the timeline shows it from the first moment until the
    // landing.
    GameObject& meteor = root.AddChild("Meteor");
    meteor.AddChild(effects::Fire(), {0, 2, 1}).SetLocalScale(4);

    GameObject& crater = root.AddChild("Crater").SetActive(false);
    BuildModel(crater, "models/stages/crater.glb", "Crater");
    // Fetched after BuildModel, which gives the crater its mesh.
    scene.meshData = {crater.Get<MeshRenderer>()};
    crater.AddChild(effects::DustPuff()).SetLocalScale(2);
    crater.AddChild(effects::Sparkle(), {0, 4.5f, 5}).SetLocalScale(1.3f);
}

void AddOffer(GameObject& safeArea, DefaultTrialCutscene& scene) {
    using namespace kit;
    // Kept apart from the offer because it comes in sooner, at 1.7 against 2.2, and then stays up
    // behind it.
    GameObject& title = Group(safeArea, Top(0, 250, 1000, 340), "Title").SetActive(false);
    title.Add<PopIn>(0, 1.8f);
    Ribbon(title, Center(0, 90, 720, 150), "New fighter!", palette::kDanger);
    scene.nameLabel = Label(title, Center(0, -80, 960, 200), "", kTitle.Sized(170).Colored(palette::kCoin));

    // The two answers part here. "Claim" asks for the video, and the character is handed over in
    // GetTrialFunction; "No thanks" goes to the base class's StartGameImmediatly instead.
    GameObject& offer = Group(safeArea, Bottom(0, 170, 700, 340), "Offer").SetActive(false);
    offer.Add<PopIn>();
    VideoPill(offer, Center(0, 70, 600, 170), "Claim", Call<&DefaultTrialCutscene::GetTrialBtn>(scene))
        ->Add<Pulse>();
    TextButton(offer, Center(0, -100), "No thanks", Call<&CutSceneBase::StartGameImmediatly>(scene));
}

void Build(GameObject& root) {
    auto& scene = root.Add<DefaultTrialCutscene>();
    GameObject& safeArea = BuildShow(scene, Script(), kReveal,
                                     {{"sounds/meteor.wav"}, {"sounds/fanfare.wav"}, {"sounds/cheer.wav"}});
    // Turned half round to face the camera, which stays at negative z throughout.
    scene.playerPosition = root.AddChild("Mark").SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(kScale);
    AddDressing(root, scene);
    AddOffer(safeArea, scene);
    AddSkipButton(safeArea, scene);
}

}  // namespace

Template TrialCutsceneTemplate() {
    return {"TrialCutscene", Build};
}

}  // namespace brawn
