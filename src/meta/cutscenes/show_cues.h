#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace brawn {

class CutSceneBase;
class Timeline;

/// The stream of the character that a level-up's cutscene is about.
inline constexpr const char* kPlayerTrack = "PlayerTrack";
inline constexpr const char* kShowOffClips = "models/clips/showoff.glb";

/// Answers the timeline signals that every show has.
class ShowCues final : public Component {
public:
    /// The signal's value is the strength.
    static constexpr const char* kShake = "Shake";
    /// The value is the seconds that the white takes to clear.
    static constexpr const char* kFlash = "Flash";
    /// The value is an index into `sounds`.
    static constexpr const char* kSound = "Sound";

    std::vector<AudioClip> sounds;

    void OnAnimationEvent(const AnimationEvent& event) override;
};

/// What both level-up cutscenes are built on: the set, its cues, and confetti from `cheerAt` seconds on.
/// Returns the safe area of its canvas.
GameObject& BuildShow(CutSceneBase& scene, Timeline timeline, float cheerAt, std::vector<AudioClip> sounds);

/// The home screen's wardrobe button would show through a show; each frame of one hides it again, and the
/// home screen brings it back when the show is over.
void HideHomeKitsMenu();

/// The skip button, named "Skip" for the timeline to bring in.
void AddSkipButton(GameObject& safeArea, CutSceneBase& scene);

}  // namespace brawn
