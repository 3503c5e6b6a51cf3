// The newcomer grows out of a swirl of sparks while the camera swings round from behind him, then shows his
// biceps under his name.

#include "engine/timeline/timeline.h"
#include "framework/effects/effects.h"
#include "framework/ui_kit/kit.h"
#include "meta/cutscenes/player_change_cutscene.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

// The newcomer is at full size: the growth and the spin both end here, and the shake lands with
// them.
constexpr float kGrown = 0.9f;
// The arms are up by now, so the biceps clip starts kWindUp earlier, at 1.4. The flash, the
// fanfare, the title and the confetti wait for the same moment.
constexpr float kReveal = 1.7f;
constexpr float kLength = 4.4f;
/// How far into "DoubleBiceps" the arms come up.
constexpr float kWindUp = 0.3f;
constexpr float kScale = 4;

// Indices into the list of clips that Build passes on, in the same order.
enum Sound { kPowerUp, kFanfare, kCheer };

// Only for show: the character has already changed hands in Awake, so no step of the unlock
// depends on how far this plays.
Timeline Script() {
    // Above the chest, so that the newcomer stands whole between his name and the line under him.
    const Vec3 chest{0, 4.9f, 0};
    // The spin from -540 to 180 degrees is two full turns, so it starts and ends on the heading of
    // the mark. The swirl outlasts the growth by 0.8 seconds and goes out under the white flash of
    // the reveal.
    return Timeline{kLength}
        .Play(kPlayerTrack, 0, {kShowOffClips, "PowerUp"})
        .Play(kPlayerTrack, kReveal - kWindUp, {kShowOffClips, "DoubleBiceps"}, {.blend = 0.1f})
        .Animate(kPlayerTrack, 0,
                 PropertyClip{}
                     .UniformScale("", {{0, 0.05f}, {kGrown, kScale, Ease::OutBack}})
                     .Rotation("", {{0, {0, -540, 0}}, {kGrown, {0, 180, 0}, Ease::OutCubic}}))
        .CameraMove(CutSceneBase::kCameraTrack,
                    {{0, {-7, 8, 20}, chest},
                     {kGrown, {-19, 6, -3}, chest},
                     {kReveal, {-3, 5.5f, -20}, chest, Ease::OutCubic},
                     {kReveal + 0.2f, {-2.5f, 5.5f, -18.5f}, chest, Ease::OutCubic},
                     {kLength, {3, 5.8f, -20}, chest}})
        .Activate("Swirl", 0, kReveal)
        .Activate("Angry", 0.2f, kReveal)
        .Activate("Cheer", kReveal)
        .Activate("Title", kReveal)
        .Activate("Skip", 0.7f)
        .Signal(0, ShowCues::kSound, kPowerUp)
        .Signal(kGrown, ShowCues::kShake, 0.25f)
        .Signal(kReveal, ShowCues::kFlash, 0.2f)
        .Signal(kReveal, ShowCues::kShake, 0.5f)
        .Signal(kReveal, ShowCues::kSound, kFanfare)
        .Signal(kReveal + 0.3f, ShowCues::kSound, kCheer);
}

void AddTitle(GameObject& safeArea, PlayerChangeCutScene& scene) {
    using namespace kit;
    GameObject& title = Group(safeArea, Top(0, 250, 1000, 340), "Title").SetActive(false);
    title.Add<PopIn>(0, 1.8f);
    Ribbon(title, Center(0, 90, 760, 150), "New fighter!", palette::kVideo);
    // Empty until OnShow writes the newcomer's name. OnShow uses this label and playerPosition
    // unchecked, so both must be set while the scene is built.
    scene.nameLabel = Label(title, Center(0, -80, 960, 200), "", kTitle.Sized(170).Colored(palette::kCoin));
    // Hangs from the safe area and not from the title, so it is active from the start and its
    // delay counts from there: 1.7 + 0.4 = 2.1 seconds.
    Label(safeArea, Bottom(0, 70, 900, 100), "Now yours in the wardrobe", kLabel)
        .Owner()
        .Add<PopIn>(kReveal + 0.4f);
}

void Build(GameObject& root) {
    auto& scene = root.Add<PlayerChangeCutScene>();
    GameObject& safeArea = BuildShow(scene, Script(), kReveal,
                                     {{"sounds/power_up.wav"}, {"sounds/fanfare.wav"}, {"sounds/cheer.wav"}});
    scene.playerPosition = root.AddChild("Mark").SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(kScale);
    // One parent for both effects, so that the timeline turns them on and off together.
    GameObject& swirl = root.AddChild("Swirl").SetActive(false);
    swirl.AddChild(effects::Aura(), {0, 0, 1.5f});
    swirl.AddChild(effects::Sparkle(), {0, 4, 0}).SetLocalScale(1.6f);
    root.AddChild("Dust").AddChild(effects::DustPuff()).SetLocalScale(1.1f);
    AddTitle(safeArea, scene);
    AddSkipButton(safeArea, scene);
}

}  // namespace

Template PlayerChangeCutSceneTemplate() {
    return {"PlayerChangeCutScene", Build};
}

}  // namespace brawn
