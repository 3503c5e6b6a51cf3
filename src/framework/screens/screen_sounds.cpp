/*
 * Queues a screen's music and load sound with the hub, or starts the music directly and queues
 * only the load sound.
 */
#include "framework/screens/screen_sounds.h"

#include "framework/hub/vexa.h"

namespace brawn {
namespace {

void PlayEffects(const ScreenSounds& sounds) {
    // Happens at once, before the load sound is queued, so it cannot cut that sound off.
    if (sounds.stopPreviousSoundEffectsOnLoad) Vexa::StopSounds();
    if (!sounds.onLoadSound) return;
    Vexa::DelayLocalAction([clip = sounds.onLoadSound] { Vexa::PlaySound(clip); },
                           Fix64{sounds.delayBeforePlayingMusic});
}

}  // namespace

void ScreenSounds::Play() const {
    if (music)
        Vexa::DelayLocalAction([clip = music] { Vexa::PlayMusic(clip); }, Fix64{delayBeforePlayingMusic});
    PlayEffects(*this);
}

void ScreenSounds::PlayWithMusicAtOnce() const {
    Vexa::PlayMusic(music);
    PlayEffects(*this);
}

}  // namespace brawn
