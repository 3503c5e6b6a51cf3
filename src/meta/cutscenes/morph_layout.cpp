// Three beats: gathering power, the most-muscular, and the double biceps under the title.

#include "engine/render/mesh_renderer.h"
#include "engine/timeline/timeline.h"
#include "framework/effects/effects.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_utilities/labels.h"
#include "meta/cutscenes/morph_cutscene.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

// Seconds from the start. The poses, the jumps in size, the camera's pushes, the shakes and the
// muscle's pulses hang on these two beats, so that moving one moves all that belongs to it.
constexpr float kCrunch = 1.25f;
constexpr float kFinale = 2.2f;
// Leaves one second to see the ribbon's new number, which turns at 2.2 + 1 = 3.2.
constexpr float kLength = 4.2f;
/// After the finale: long enough to read the old level on the ribbon.
constexpr float kNewLevelAfter = 1;
/// How far into its clip each pose lands.
constexpr float kWindUp = 0.3f;
constexpr float kScale = 4;

// Each value is the index of a clip in the list that Build hands to BuildShow, so the two must
// keep the same order.
enum Sound { kPowerUp, kFanfare, kCheer };

/// The whole body starts small, and jumps in size and burns gold on each beat.
PropertyClip Swelling() {
    // The keys are whole scales, with kScale already in them: 0.88 * 4 = 3.52 at the start and
    // 3.68 at the crunch.
    Curve<float> size{{0, 0.88f * kScale}, {kCrunch, 0.92f * kScale}};
    Curve<float> heat{{0.3f, 0}, {kCrunch, 0.3f}};
    for (const auto& [beat, settled] : {std::pair{kCrunch, 0.98f}, std::pair{kFinale, 1.06f}}) {
        // Holds the last size up to the beat, so that the jump starts there and not earlier. For
        // the finale this keeps 3.92 from 1.85 to 2.2, and then the body springs to 4.24.
        size.push_back({beat, size.back().value});
        size.push_back({beat + 0.6f, settled * kScale, Ease::OutElastic});
        // Two keys at one time make a step: at 1.25 the heat leaps from 0.3 to 0.9, and it is gone
        // by 1.6.
        heat.insert(heat.end(), {{beat, heat.back().value}, {beat, 0.9f}, {beat + 0.35f, 0, Ease::OutQuad}});
    }
    const auto burn = [](GameObject& body, float amount) {
        ForEachMaterial(body, [amount](Material& material) {
            material.flash = amount;
            material.flashColor = palette::kSand;
        });
    };
    return PropertyClip{}.UniformScale("", size).Float("", heat, burn);
}

// "Grow" starts at 0.4 and lasts 1.25 - 0.45 = 0.8 seconds, so it is done at 1.2, just before the
// crunch's pulse takes over the same tween. "ResetMorph" at 2.05 takes that pulse back, which
// leaves the finale's pulse something to add. These names must match the ones compared in
// MorphCutscene::OnAnimationEvent, where an unknown name does nothing.
Timeline Script() {
    return Timeline{kLength}
        .Play(kPlayerTrack, 0, {kShowOffClips, "PowerUp"})
        .Play(kPlayerTrack, kCrunch - kWindUp, {kShowOffClips, "MostMuscular"}, {.blend = 0.1f})
        .Play(kPlayerTrack, kFinale - kWindUp, {kShowOffClips, "DoubleBiceps"}, {.blend = 0.1f})
        .Animate(kPlayerTrack, 0, Swelling())
        .CameraMove(CutSceneBase::kCameraTrack,
                    {{0, {-11, 9, -21}, {0, 4.2f, 0}},
                     {kCrunch, {-4, 4.5f, -16}, {0, 4.2f, 0}},
                     {kCrunch + 0.15f, {-2.5f, 4.6f, -13.5f}, {0, 4.4f, 0}, Ease::OutCubic},
                     {kFinale, {4, 4.2f, -14}, {0, 4.6f, 0}},
                     {kFinale + 0.3f, {3, 4, -20.5f}, {0, 4.4f, 0}, Ease::OutCubic},
                     {kLength, {-2, 4.6f, -19.5f}, {0, 4.4f, 0}}})
        .Activate("PowerAura", 0.15f)
        .Activate("Angry", 0.2f, kFinale)
        .Activate("Cheer", kFinale)
        .Activate("Shockwave", kCrunch)
        .Activate("Title", kFinale)
        // Late, so that a finger still tapping for the exercise does not skip it.
        .Activate("Skip", 0.7f)
        .Signal(0, ShowCues::kSound, kPowerUp)
        .Signal(0.4f, "Grow", kCrunch - 0.45f)
        .Signal(0.6f, ShowCues::kShake, 0.08f)
        .Signal(kCrunch, "PlayAuraParticle")
        .Signal(kCrunch, ShowCues::kShake, 0.35f)
        .Signal(kFinale - 0.15f, "ResetMorph")
        .Signal(kFinale, "PlayFinalMorph")
        .Signal(kFinale, ShowCues::kFlash, 0.2f)
        .Signal(kFinale, ShowCues::kShake, 0.5f)
        .Signal(kFinale, ShowCues::kSound, kCheer)
        .Signal(kFinale + 0.39f, ShowCues::kSound, kFanfare)
        .Signal(kFinale + kNewLevelAfter, "ShowNewLevel");
}

void AddTitle(GameObject& safeArea) {
    using namespace kit;
    GameObject& title = Group(safeArea, Stretch(), "Title").SetActive(false);
    GameObject& words = Group(title, Top(0, 270, 1000, 240));
    words.Add<PopIn>(0, 2.2f);
    Label(words, Center(0, 0, 980, 240), "LEVEL UP!", kTitle.Sized(190).Colored(palette::kCoin))
        .Owner()
        .SetLocalRotation(Euler(0, 0, 4))
        .Add<Pulse>(0.04f);

    GameObject& level = Group(title, Bottom(0, 130, 760, 170));
    level.Add<PopIn>(0.3f, 0.4f);
    // The word stays, and the number turns from the level just left to the new one.
    const PlateParts ribbon = Ribbon(level, Center(), "Level", palette::kDanger);
    const TextStyle style = kHeading.Sized(ribbon.label->fontSize);
    // The word's box runs from -230 to 70 about the middle, and the number's from 85 to 245. With
    // the word set right and the number left, they meet at the gap however many digits the level
    // has.
    ribbon.label->Owner().Get<RectTransform>()->Place(Anchor::kCenter, {-80, 18}, {300, 120});
    ribbon.label->alignment = Anchor::kRight;
    // A group of its own, because ShowNewLevel punches the scale of the object that holds
    // TextControllerLevelUp; on the ribbon itself, the word would jump too.
    GameObject& number = Group(ribbon, Center(165, 18, 160, 120), "LevelNumber");
    Label(number, Stretch(), "", style.Left().Colored(palette::kCoin));
    number.Add<TextControllerLevelUp>();
}

void Build(GameObject& root) {
    auto& scene = root.Add<MorphCutscene>();
    GameObject& safeArea = BuildShow(scene, Script(), kFinale,
                                     {{"sounds/power_up.wav"}, {"sounds/fanfare.wav"}, {"sounds/cheer.wav"}});
    // Turned half round to face the camera, which the script keeps at negative z.
    scene.playerPosition = root.AddChild("Mark").SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(kScale);
    root.AddChild("PowerAura", {0, 0, 1.5f}).SetActive(false).AddChild(effects::Aura());
    root.AddChild("Shockwave").SetActive(false).AddChild(effects::DustPuff()).SetLocalScale(1.1f);
    AddTitle(safeArea);
    AddSkipButton(safeArea, scene);
}

}  // namespace

Template MorphCutsceneTemplate() {
    return {"MorphCutscene", Build};
}

}  // namespace brawn
