/*
 * Gives the level-up shows their common frame. BuildShow adds an opening flash and the confetti to
 * the caller's timeline, builds the set from it and puts a ShowCues on the root. As the timeline
 * plays, its signals reach OnAnimationEvent, which shakes the camera, flashes the screen or plays
 * one of the sounds that the caller gave.
 */
#include "meta/cutscenes/show_cues.h"

#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/timeline/timeline.h"
#include "framework/effects/effects.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/vexa.h"
#include "framework/screens/cut_scene_base.h"
#include "framework/ui_kit/kit.h"
#include "meta/home/default_main_menu.h"

namespace brawn {
namespace {

constexpr float kFieldOfView = 45;
constexpr float kShakeSeconds = 0.45f;

}  // namespace

void ShowCues::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == kShake) CameraShake::Shake(event.value, kShakeSeconds);
    if (event.name == kFlash) CameraFade::StartAlphaFade(kWhite, CameraFade::Direction::In, event.value);
    // The value is cut down to a whole index, and one past the end of the list throws.
    if (event.name == kSound) Vexa::PlaySound(sounds.at(static_cast<std::size_t>(event.value)));
}

GameObject& BuildShow(CutSceneBase& scene, Timeline timeline, float cheerAt, std::vector<AudioClip> sounds) {
    GameObject& root = scene.Owner();
    // Has to come before the timeline is moved into the set below.
    timeline.Signal(0, ShowCues::kFlash, 0.3f).Activate("Cannons", cheerAt);
    GameObject& canvas = scene.BuildSet(std::move(timeline));
    root.Require(CutSceneBase::kCameraTrack).Get<Camera>()->fieldOfView = kFieldOfView;
    root.Add<ShowCues>().sounds = std::move(sounds);

    GameObject& cannons = root.AddChild("Cannons").SetActive(false);
    // Mirror images: x -5 is tilted by -10 degrees, and x 5 by 10.
    for (const float side : {-1.0f, 1.0f}) {
        cannons.AddChild(effects::Confetti(), {5 * side, 0, 4}).SetLocalRotation(Euler(0, 0, 10 * side));
    }
    // However it ends, the cut back to the gym hides behind a blink.
    scene.onEnded.Subscribe(scene,
                            [] { CameraFade::StartAlphaFade(kWhite, CameraFade::Direction::In, 0.25f); });
    return kit::SafeArea(canvas);
}

void AddSkipButton(GameObject& safeArea, CutSceneBase& scene) {
    using namespace kit;
    // Stays hidden unless the caller's timeline activates "Skip".
    GameObject& skip = Group(safeArea, TopRight(150, 70, 240, 110), "Skip").SetActive(false);
    Pill(skip, Center(0, 0, 240, 104), palette::kPlayer, "Skip", Call<&CutSceneBase::SkipBtn>(scene));
    skip.Add<PopIn>();
}

void HideHomeKitsMenu() {
    if (DefaultMainMenu::instance && DefaultMainMenu::instance->kitsMenu)
        DefaultMainMenu::instance->kitsMenu->SetActive(false);
}

}  // namespace brawn
