/*
 * Runs a cutscene on its own set and gives the view back afterwards. `OnEnable` takes over from
 * any earlier cutscene and records the light, the main camera's mask and the screen behind.
 * `StartGame` then takes a stage and waits out the length, and `End` returns everything through
 * `LeaveSet`. Enabling must come before taking a stage, since that changes the light that is to be
 * restored.
 */
#include "framework/screens/cut_scene_base.h"

#include "engine/render/camera.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/config/global_info.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/stage_light.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/sorting_order.h"

namespace brawn {
namespace {

constexpr float kSkipFade = 0.2f;
// Over the camera of any battle.
constexpr float kCameraDepth = 50;

// The one that has the view. They never share it, or the second would put back the first one's light.
Ref<CutSceneBase> onSet;

std::string SelectedStageName() {
    return Vexa::GetStage() ? Vexa::GetStage()->stageName : "";
}

}  // namespace

GameObject& CutSceneBase::BuildSet(Timeline timeline) {
    nonCanvasPreview = true;
    // Read here because the timeline is moved into the director below.
    cutsceneLenght = timeline.Duration();
    Owner().SetLocalPosition(kSetOrigin);
    camera_ = Owner().AddChild(kCameraTrack).Add<Camera>();
    camera_->depth = kCameraDepth;
    playableDirector = Owner().Add<PlayableDirector>(std::move(timeline));

    GameObject& canvas = Owner().AddChild("Canvas");
    canvas.Add<Canvas>(sorting::kHub);
    canvas.Add<Image>(kClear);
    return canvas;
}

void CutSceneBase::SetCharacter(std::string_view characterType, GameObject& character,
                                const GameObject& temp) {
    SetCharacter(characterType, character, temp, playableDirector->GetTimeline());
}

void CutSceneBase::SetCharacter(std::string_view characterType, GameObject& character, const GameObject& temp,
                                const Timeline& timeline) {
    for (const std::string& stream : timeline.Outputs()) {
        // Matches by prefix, so one character can fill several streams: `Girl` takes both `Girl`
        // and `Girl Face`. With no match the character is neither bound nor placed.
        if (stream.starts_with(characterType))
            playableDirector->Bind(stream, character.SetLocal(temp.Local()));
    }
}

void CutSceneBase::SetEnvironment(const StageOptions& stage) {
    Destroy(temp_environment);
    if (stage.prefab) temp_environment = Instantiate(stage.prefab, &Owner());
    ApplyLightOf(stage);
}

void CutSceneBase::TakeStage() {
    const std::vector<StageOptions>& stages = Vexa::config.stages;
    // The index is valid only if the list is longer than it. With a shorter list the flags are
    // still set, but the set and the light stay as they are.
    if (std::ssize(stages) > GlobalInfo::kCutsceneStage) return TakeStage(stages[GlobalInfo::kCutsceneStage]);
    GameConstants::InactiveinSandbox = false;
    GameConstants::InCutscene = true;
}

void CutSceneBase::TakeStage(const StageOptions& stage) {
    GameConstants::InactiveinSandbox = false;
    GameConstants::InCutscene = true;
    SetEnvironment(stage);
}

void CutSceneBase::StartGame() {
    TakeStage();
    StartGame(cutsceneLenght);
}

void CutSceneBase::StartGame(float time) {
    // Only one end may be due: a wait left running would cut the new one short.
    temp_coroutine.Stop();
    temp_coroutine = StartCoroutine(_StartGame(time));
}

void CutSceneBase::StartGameImmediatly() {
    // Clearing `condition` here makes a repeated call do nothing.
    if (std::exchange(condition, false)) StartGame(0);
}

void CutSceneBase::SkipBtn() {
    if (!condition) return;
    // Jumps to the first listed point not yet passed, so the points should ascend. With points 3
    // and 8, a length of 12 and the time at 5, it passes over 3, moves to 8 and ends 12 - 8 = 4
    // seconds later. Past the last point it ends the cutscene.
    for (const float point : skip_timer) {
        if (playableDirector->GetTime() > point) continue;
        playableDirector->SetTime(point);
        CameraFade::StartAlphaFade(Vexa::config.gameGUI.screenFadeColor, CameraFade::Direction::In,
                                   kSkipFade);
        return StartGame(cutsceneLenght - point);
    }
    StartGameImmediatly();
}

Routine CutSceneBase::_StartGame(float seconds) {
    co_await Seconds(seconds);
    End();
}

void CutSceneBase::End() {
    temp_coroutine.Stop();
    condition = false;
    LeaveSet();
    Vexa::ActivatingUIAfterCutscene();
    Destroy(temp_environment);
    GameConstants::InactiveinSandbox = true;
    DestroyOwner(GameConstants::tempscreen);
    // Raised last, so listeners find the view and the flags already given back.
    onEnded.Raise();
}

void CutSceneBase::OnEnable() {
    // Must come before the state is recorded below, or this cutscene would borrow the earlier
    // one's light and its emptied culling mask, and later restore those.
    if (onSet) onSet->LeaveSet();
    // One level-up's cutscene makes way for the next: once replaced, nobody would end it.
    if (onSet && onSet.Get() != this && onSet.Get() == GameConstants::tempscreen.Get()) {
        Destroy(onSet->Owner().SetActive(false));
    }
    onSet = this;
    if (camera_) camera_->SetEnabled(true);
    Main = Camera::Main();
    // The main camera stays on for those who ask for it, but draws nothing under the cutscene's picture.
    borrowed_ = Borrowed{RenderSettings::Current(), SelectedStageName(),
                         Main ? std::exchange(Main->cullingMask, 0) : 0, VeilScreenBehind()};
}

Ref<CanvasGroup> CutSceneBase::VeilScreenBehind() {
    // When the cutscene is itself the current screen, a veil would hide the cutscene.
    if (!Vexa::currentScreen || Vexa::currentScreen.Get() == this) return nullptr;
    auto& veil = Vexa::currentScreen->Owner().GetOrAdd<CanvasGroup>();
    veil.alpha = 0;
    veil.blocksRaycasts = false;
    return veil;
}

void CutSceneBase::LeaveSet() {
    // Taking the record out makes a second call harmless, as when a cutscene that has ended is
    // still `onSet` as the next begins.
    const std::optional<Borrowed> borrowed = std::exchange(borrowed_, std::nullopt);
    if (!borrowed) return;
    GameConstants::InCutscene = false;
    if (camera_) camera_->SetEnabled(false);
    if (Main) Main->cullingMask = borrowed->cullingMask;
    // The screen may have gone in the meantime, and its veil with it.
    if (borrowed->veil) {
        borrowed->veil->alpha = 1;
        borrowed->veil->blocksRaycasts = true;
    }
    // A stage that was chosen in the meantime has brought its own light.
    if (SelectedStageName() == borrowed->stageName) RenderSettings::Current() = borrowed->light;
}

}  // namespace brawn
