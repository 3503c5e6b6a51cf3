/*
 * Plays the bout's music and effects through two audio sources, one looping and one for one-shots.
 * Both are looked up in `Awake`, which has to run before anything is played. Shoves and strains
 * pass through a guard, while the other effects go straight to `Play`.
 */
#include "battles/sumo/sumo_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kGuardSeconds = 1.5f;

}  // namespace

// Not at the first frame, since the bout's own may come first and ask for the music.
void SumoSoundManager::Awake() {
    // Read once, and off for a profile without the key; a later change of the setting does not
    // reach this manager.
    shouldPlaySound = Prefs::GetInt(Vexa::MusicEnabledKey, 0) == 1;
    musicSource_ = Owner().Get<AudioSource>();
    childAudioSource = Owner().Child(0).Get<AudioSource>();
}

void SumoSoundManager::PlayMusic(const AudioClip& music) {
    if (!shouldPlaySound) return;
    if (Vexa::musicAudioSource) Vexa::musicAudioSource->Stop();
    musicSource_->clip = music;
    musicSource_->volume = Vexa::config.musicVolume;
    musicSource_->Play();
}

void SumoSoundManager::SimplePushSound() {
    PlayGuarded({"sounds/sumo/shove.wav"});
}

void SumoSoundManager::PushSound() {
    PlayGuarded({"sounds/sumo/strain.wav"});
}

void SumoSoundManager::ClashSound() {
    Play({"sounds/sumo/clash.wav"});
}

void SumoSoundManager::WinSound() {
    Play({"sounds/sumo/win.wav"});
}

void SumoSoundManager::LoseSound() {
    Play({"sounds/sumo/lose.wav"});
}

void SumoSoundManager::RewardSound() {
    Play({"sounds/sumo/reward.wav"});
}

void SumoSoundManager::Play(const AudioClip& clip) {
    // A shove is a sound, whatever the music does.
    if (Vexa::GetSoundFX()) childAudioSource->PlayOneShot(clip, Vexa::config.soundfxVolume);
}

// A refused clip is dropped, not queued. The guard closes even when effects are switched off,
// since `Play` checks the switch afterwards.
void SumoSoundManager::PlayGuarded(const AudioClip& clip) {
    if (std::exchange(counter, true)) return;
    Play(clip);
    Invoke(&SumoSoundManager::ResetCounter, kGuardSeconds);
}

SumoSoundManager& AddSumoSoundManager(GameObject& parent) {
    const auto build = [](GameObject& root) {
        root.Add<AudioSource>().loop = true;
        // `Awake` takes child 0 for the effects, so this has to stay the first child.
        root.AddChild("Effects").Add<AudioSource>();
        root.Add<SumoSoundManager>();
    };
    return *parent.AddChild({"SumoSoundManager", build}).Get<SumoSoundManager>();
}

}  // namespace brawn
