#include "framework/ui_utilities/ability_video_player.h"

#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"

namespace brawn {

void AbilityVideoPlayer1::Awake() {
    rig_ = FindObject(kTouchControlsName);
    if (!VideoPlayer) return;
    VideoPlayer->clip = Video;
    VideoPlayer->Prepare();
}

void AbilityVideoPlayer1::OnEnable() {
    if (rig_ && rig_->ChildCount() > 0) rig_->Child(0).SetActive(false);
    if (VideoPlayer) VideoPlayer->Play();
}

}  // namespace brawn
