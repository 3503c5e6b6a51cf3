/*
 * Moves scenery and sets effect volume a little each frame, scaling motion by the frame's time.
 */
#include "sandbox/world/scenery_motion.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kWaveSeconds = 5;
constexpr float kWaveReach = 1.7f;

}  // namespace

void Whirl::Update() {
    // Normalizing keeps rounding errors from building up over many small turns.
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * Euler(0, 0, speed_ * Time::DeltaTime())));
}

void Wash::Update() {
    // The phase stays from 0 up to 1; at 0.5 the offset is 1.7 * (-1 - 1) = -3.4.
    phase_ = glm::fract(phase_ + Time::DeltaTime() / kWaveSeconds);
    Owner().SetLocalPosition({kWaveReach * (std::cos(2 * kPi * phase_) - 1), 0, 0});
}

void EffectsVolume::Update() {
    Owner().Get<AudioSource>()->volume = Vexa::GetSoundFX() ? Vexa::config.soundfxVolume : 0;
}

}  // namespace brawn
