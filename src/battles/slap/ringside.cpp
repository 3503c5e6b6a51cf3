/*
 * Plays the duel's sounds, moves its crowd and steers its camera. Each sound passes one audibility
 * check and comes from the manager's own source or its first child's. The crowd calls are static:
 * they look up the spectators in the scene and draw a separate number for each, so that they do
 * not move in step. Other code only sets the camera's targets, the field of view and the side of a
 * knock-out; LateUpdate eases towards them every frame.
 */
#include "battles/slap/ringside.h"

#include "battles/slap/global_values.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/slap_acting.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {

namespace {

// Slaps and cheers are sounds, so the options' sound switch and the duel's own speaker rule them, not the
// music.
bool IsAudible() {
    return Vexa::GetSoundFX() && GlobalValues::Sound == 0;
}

void PlayOneOf(const std::vector<AudioClip>& clips, const GameObject& speaker) {
    // Drawn even when muted, so that the sound switches cannot change how a bout goes.
    const AudioClip& clip = Random::Pick(clips);
    if (!IsAudible()) return;
    AudioSource& source = *speaker.Get<AudioSource>();
    source.clip = clip;
    source.volume = Vexa::config.soundfxVolume;
    source.Play();
}

void ForCrowd(const std::function<void(Animator&)>& act) {
    for (const Audience* spectator : FindComponents<Audience>()) act(*spectator->Owner().Get<Animator>());
}

float CrowdNumber(int least) {
    // The cast comes before the division to keep the fraction: a draw of 25 gives 0.25.
    return static_cast<float>(Random::Range(least, 50)) / 100;
}

void StartCheering(Animator& body) {
    body.SetTrigger("ShouldCheer");
    body.SetFloat("CheeringNumber", static_cast<float>(Random::Range(1, 6)) / 10);
}

}  // namespace

void SoundManager::Slap() {
    PlayOneOf(Slaps, Owner());
}

void SoundManager::Cheer() {
    PlayOneOf(Cheers, Owner().Child(0));
}

void SoundManager::Win() {
    PlayOneOf(Wins, Owner().Child(0));
}

void SoundManager::Lose() {
    PlayOneOf(Loses, Owner().Child(0));
}

void SoundManager::Foley(const AudioClip& clip) {
    if (!IsAudible()) return;
    AudioSource& source = *Owner().Get<AudioSource>();
    source.volume = Vexa::config.soundfxVolume;
    source.PlayOneShot(clip);
}

void Audience::Start() {
    Owner().Add<SlapActing>();
    StartCheering(*Owner().Get<Animator>());
}

void Audience::Applaud(int leastNumber) {
    ForCrowd([leastNumber](Animator& body) {
        body.SetFloat("ApplauseNumber", CrowdNumber(leastNumber));
        body.SetTrigger("Applause");
    });
}

void Audience::EndBout(bool victory) {
    ForCrowd([victory](Animator& body) {
        body.SetBool("ShouldCheer", false);
        body.SetFloat(victory ? "VictoryNumber" : "DefeatNumber", CrowdNumber(1));
        body.SetTrigger(victory ? "Victory" : "Defeat");
    });
}

void Audience::Reset() {
    ForCrowd([](Animator& body) { body.Rebind(); });
}

void CameraController::SetPowerPower() {
    powerBar->ShowMaxPower();
    // Each event flips whatever state the gauge is in, so hiding and showing it depend on the
    // events coming in pairs.
    powerBar->Owner().SetActive(!powerBar->Owner().IsActive());
}

void CameraController::LateUpdate() {
    // In with a snap, out at leisure.
    GameObject& eye = Owner().Child(0);
    float& lens = eye.Get<Camera>()->fieldOfView;
    const float rate = fieldOfView < lens ? 30 : 6;
    // The exponential keeps the easing independent of the frame rate. In a frame of 1/60 s, rate
    // 30 closes about 39% of the gap and rate 6 about 10%.
    lens = Lerp(lens, fieldOfView, 1 - std::exp(-rate * Time::DeltaTime()));
    // Stepping back from the narrow lens keeps both slappers in the picture.
    constexpr Vec3 kStepBack{0, 0.6f, -2.9f};
    lean_ = Lerp(lean_, knockOutSide, 1 - std::exp(-5 * Time::DeltaTime()));
    // Only the sideways part keeps the sign: a lean of -1 gives (-2.6, 0.8, -3.5), a lean of 1 the
    // same with 2.6.
    const Vec3 room{2.6f * lean_, 0.8f * std::abs(lean_), -3.5f * std::abs(lean_)};
    // The position is worked out afresh from lens and lean, so no error builds up. At 75 degrees,
    // halfway from 90 to 60, half the step back applies.
    eye.SetLocalPosition(room + kStepBack * InverseLerp(kWideFieldOfView, kHitFieldOfView, lens));
}

void CameraController::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "SetPowerPower") SetPowerPower();
}

}  // namespace brawn
