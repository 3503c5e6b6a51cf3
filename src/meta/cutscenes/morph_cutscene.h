#pragma once

#include "engine/tween/tween.h"
#include "framework/screens/cut_scene_base.h"

namespace brawn {

class MorphController;

/// A level-up that brings muscle: the player's character swells from its old size to its new one. The profile
/// already holds the new one when it opens.
class MorphCutscene final : public CutSceneBase {
public:
    /// Where the model stands.
    Ref<GameObject> playerPosition;
    /// The model and its muscle, once it is shown.
    Ref<GameObject> player;
    Ref<MorphController> morphBlender;

    void OnShow() override;
    void Update() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

    // The timeline's signals

    /// From the old size to the new.
    void Grow(float seconds);
    /// Each pushes the muscle a step beyond the new size, where it stays until `ResetMorph`.
    void PlayAuraParticle() { Pulse(); }
    void PlayFinalMorph() { Pulse(); }
    void ResetMorph();
    /// The ribbon's number turns to the new level.
    void ShowNewLevel();

private:
    void Pulse();
    /// Moves the muscle between two offsets from the new size, in place of any such move under way.
    Tween Blend(float from, float to, float seconds);

    Tween blend_;
};

Template MorphCutsceneTemplate();

}  // namespace brawn
