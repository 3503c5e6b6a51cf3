/*
 * Stages the dance from the paid video to the walk off. `StartDance` runs the player to his mark,
 * `StartDancing` switches the camera, animator and music, and a coroutine times the dance before
 * `WalkOutDance` switches them back and lets him go at the exit.
 */
#include "sandbox/side_shows/dance_filler.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kWalkSeconds = 1;
constexpr float kDanceSeconds = 18;
/// The last of them, in which he holds his closing pose.
constexpr float kApplauseSeconds = 1.5f;

}  // namespace

void PluginCallbackManager::DanceInSandbox() {
    Pay(&DanceFiller::StartDance, "RA_Sandbox_Dance");
}

void DanceFiller::StartDance() {
    BeginShow();
    Vexa::HideHeader();
    RunTo(*DanceStart, kWalkSeconds, [this] { StartDancing(); });
}

void DanceFiller::StartDancing() {
    CutTo(*DanceCamera, true);
    Vexa::player->SetRotation(DanceStart->Rotation());
    Vexa::player->Get<Animator>()->SetController(Dance);
    // Read before `PlayMusic` replaces the clip, so that `WalkOutDance` can bring back what was
    // playing.
    musicBefore_ = Vexa::musicAudioSource->clip;
    Vexa::PlayMusic({"sounds/music_dance.wav"});
    StartCoroutine(EndDnace());
}

Routine DanceFiller::EndDnace() {
    // The applause is part of the 18 seconds: the cheer comes at 16.5 and the walk off at 18.
    co_await Seconds(kDanceSeconds - kApplauseSeconds);
    Vexa::PlayCheer();
    effects::PlayAt(effects::Confetti(), DanceStart->Position());
    co_await Seconds(kApplauseSeconds);
    WalkOutDance();
}

void DanceFiller::WalkOutDance() {
    CutTo(*DanceCamera, false);
    Vexa::PlayMusic(musicBefore_);
    Vexa::player->Get<CharacterSandboxMovement>()->ReattachAnimator();
    RunTo(*End, kWalkSeconds, [this] {
        EndShow();
        Vexa::ShowHeader();
    });
}

}  // namespace brawn
