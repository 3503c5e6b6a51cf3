/*
 * Shows a looping clip in a dialog on the hub's canvas and hides the joystick meanwhile.
 * ShowAbilityPreview builds the film object switched off, gives it its player and clip, and then
 * switches it on; Awake prepares the clip, and OnEnable hides the joystick and starts playback.
 */
#include "framework/ui_utilities/ability_video_player.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

constexpr const char* kPreviewClip = "videos/ability_preview.ogv";

}  // namespace

void AbilityVideoPlayer1::Awake() {
    rig_ = FindObject(kTouchControlsName);
    if (!VideoPlayer) return;
    VideoPlayer->clip = Video;
    VideoPlayer->Prepare();
}

void AbilityVideoPlayer1::OnEnable() {
    if (rig_ && rig_->ChildCount() > 0) {
        GameObject& joystick = rig_->Child(0);
        // Noted before hiding, so that a joystick that was already off is not switched on by
        // OnDisable.
        joystickWasShown_ = joystick.IsActive();
        joystick.SetActive(false);
    }
    if (VideoPlayer) VideoPlayer->Play();
}

void AbilityVideoPlayer1::OnDisable() {
    if (rig_ && rig_->ChildCount() > 0 && joystickWasShown_) rig_->Child(0).SetActive(true);
}

void ShowAbilityPreview() {
    using namespace kit;
    if (!Vexa::canvas) return;
    GameObject& root = Group(Vexa::canvas->Owner(), Stretch(), "AbilityPreview");
    root.Add<Canvas>(sorting::kAlerts).overrideSorting = true;
    // Runs long after this function has returned, so it keeps its own Ref to the window.
    const auto close = [window = Ref<GameObject>{root}] { Destroy(window); };
    const DialogParts dialog =
        Dialog(root, "Super punch", {900, 1080}, {"CloseAbilityPreview", close}, palette::kVideo);

    GameObject& screen = Panel(*dialog.content, Top(0, 390, 720, 720), palette::kInk);
    // Woken once it has its clip.
    GameObject& film = Group(screen, Stretch(18), "Film").SetActive(false);
    auto& player = film.Add<VideoPlayer>();
    player.loop = true;
    auto& preview = film.Add<AbilityVideoPlayer1>();
    preview.VideoPlayer = player;
    preview.Video = kPreviewClip;
    // Awake reads both `VideoPlayer` and `Video`, so they must be set before this.
    film.SetActive(true);
    film.Add<Image>(player.Picture());
    Label(*dialog.content, Bottom(0, 80, 760, 120), "One blow that floors him!");
}

}  // namespace brawn
