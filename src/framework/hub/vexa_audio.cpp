/*
 * Keeps the sound, AI and debug settings in `config` with a copy in `Prefs`, and plays music and
 * sounds by them. LoadSettings runs the stored values through the same setters that the game uses,
 * so they are limited and written back on the way in. Music is one clip on its own source; sounds
 * are one-shots on another, and interface sounds pass a once-per-tick check first.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "framework/config/global_info.h"
#include "framework/hub/audio_manager.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kUsualMusicVolume = 0.8f;

// The tick in which each interface sound was last started.
auto& lastPlayed = PerRun<std::map<int, std::int64_t>>();

// The setters bring it within 0 to 1; this says so when they will.
float StoredVolume(const char* key, float fallback) {
    // A stored 1.4 is returned as 1.4; the setter then cuts it to 1 and stores that.
    const float stored = Prefs::GetFloat(key, fallback);
    if (stored != Clamp01(stored))
        Log::Warning("The stored {} is {}, which is out of range; using {}", key, stored, Clamp01(stored));
    return stored;
}

}  // namespace

void Vexa::LoadSettings() {
    SetMusic(Prefs::GetInt(MusicEnabledKey, 1) > 0);
    SetMusicVolume(StoredVolume(MusicVolumeKey, kUsualMusicVolume));
    SetSoundFX(Prefs::GetInt(SoundsEnabledKey, 1) > 0);
    SetSoundFXVolume(StoredVolume(SoundsVolumeKey, 1));
    SetAIDifficulty(Prefs::GetInt(DifficultyLevelKey, config.aiOptions.difficulty));
    const int engine = Prefs::GetInt(AIEngineKey, static_cast<int>(config.aiOptions.engine));
    // Any stored number but that of Random gives Fuzzy, so an unknown one is never cast to the
    // enum.
    SetAIEngine(engine == static_cast<int>(AIEngine::Random) ? AIEngine::Random : AIEngine::Fuzzy);
    SetDebugMode(Prefs::GetInt(DebugModeKey, config.debugOptions.debugMode) > 0);
}

void Vexa::PlayMusic(const AudioClip& clip) {
    if (!clip || !musicAudioSource) return;
    // The clip goes onto the source even with music off, which is how SetMusic finds it later.
    // Comparing the old clip tells a new piece, which has to be started, from the one already
    // playing.
    const bool isNew = std::exchange(musicAudioSource->clip, clip) != clip;
    if (config.music && (isNew || !musicAudioSource->IsPlaying())) musicAudioSource->Play();
}

void Vexa::PlaySound(const AudioClip& clip) {
    if (config.soundfx && clip && soundsAudioSource)
        soundsAudioSource->PlayOneShot(clip, config.soundfxVolume);
}

void Vexa::StopSound() {
    if (soundsAudioSource) soundsAudioSource->Stop();
}

void Vexa::PlayInterfaceSound(int index) {
    if (!AudioManager::Instance || index >= std::ssize(AudioManager::Instance->buttonAudios)) return;
    // Twice in one tick would only be twice as loud.
    const auto [last, isFirst] = lastPlayed.try_emplace(index, Time::Frame());
    // Played first in tick 40, a sound asked for again in tick 40 finds 40 and is dropped; in tick
    // 41 it finds 40, leaves 41 and plays.
    if (!isFirst && std::exchange(last->second, Time::Frame()) == Time::Frame()) return;
    PlaySound(AudioManager::Instance->buttonAudios[index]);
}

bool Vexa::GetMusic() {
    return config.music;
}

void Vexa::SetMusic(bool on) {
    config.music = on;
    Prefs::SetInt(MusicEnabledKey, on);
    if (!musicAudioSource) return;
    // The copy matters: PlayMusic takes a reference and overwrites the source's clip, so it must
    // not be handed that very clip.
    if (on) return PlayMusic(AudioClip{musicAudioSource->clip});
    musicAudioSource->Stop();
}

void Vexa::SetMusicVolume(float volume) {
    config.musicVolume = Clamp01(volume);
    if (musicAudioSource) musicAudioSource->volume = config.musicVolume;
    Prefs::SetFloat(MusicVolumeKey, config.musicVolume);
}

bool Vexa::GetSoundFX() {
    return config.soundfx;
}

void Vexa::SetSoundFX(bool on) {
    config.soundfx = config.haptics = on;
    Prefs::SetInt(SoundsEnabledKey, on);
}

void Vexa::SetSoundFXVolume(float volume) {
    // No source is touched, because PlaySound passes this volume along with each one-shot.
    config.soundfxVolume = Clamp01(volume);
    Prefs::SetFloat(SoundsVolumeKey, config.soundfxVolume);
}

int Vexa::GetAIDifficulty() {
    return config.aiOptions.difficulty;
}

void Vexa::SetAIDifficulty(int difficulty) {
    config.aiOptions.difficulty = std::clamp(difficulty, 0, AIOptions::kDifficultyLevels - 1);
    Prefs::SetInt(DifficultyLevelKey, config.aiOptions.difficulty);
}

AIEngine Vexa::GetAIEngine() {
    return config.aiOptions.engine;
}

void Vexa::SetAIEngine(AIEngine engine) {
    config.aiOptions.engine = engine;
    Prefs::SetInt(AIEngineKey, static_cast<int>(engine));
}

bool Vexa::GetDebugMode() {
    return config.debugOptions.debugMode;
}

void Vexa::SetDebugMode(bool on) {
    config.debugOptions.debugMode = on;
    Prefs::SetInt(DebugModeKey, on);
}

}  // namespace brawn
