#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/screens/cut_scene_base.h"

namespace brawn {

class Text;

/// Before a fight of the levels: the stage that was drawn, each fighter in turn, then face to face; at its
/// end the match starts.
class DefaultCutscene_1 final : public CutSceneBase {
public:
    static constexpr const char* kPlayerTrack = "PlayerAnimTrack";
    static constexpr const char* kOpponentTrack = "OpponentAnimTrack";
    /// A timeline signal: the view fades to the screen colour over the signal's value in seconds.
    static constexpr const char* kFadeOut = "FadeOut";

    Ref<GameObject> player1Position;
    Ref<GameObject> player2Position;
    AudioClip onLoadSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    /// The stage's name, shown over the opening shot.
    Ref<Text> stageName;
    Ref<Text> opponentName;

    void OnShow() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    /// The town goes, or the fight would take itself for the punching bag; then the match starts.
    void BeginFight();
};

Template PreFightCutsceneTemplate();

}  // namespace brawn
