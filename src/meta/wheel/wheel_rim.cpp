#include "meta/wheel/wheel_rim.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kFlickDegrees = -30;
/// The share of its swing that the pointer keeps from one tick to the next.
constexpr float kSwingKept = 0.76f;
/// Any closer and the ticks would merge into a buzz.
constexpr double kTickGap = 0.06;
constexpr double kFlashSeconds = 3;
/// Changes a second.
constexpr double kBlinkRate = 2.5, kFlashRate = 5, kChaseRate = 16;

}  // namespace

void WheelRim::Follow(float degrees) {
    turning_ = true;
    const int pegs = static_cast<int>(degrees * kPegs / 360);
    if (std::exchange(pegsPassed_, pegs) == pegs || Time::Now() < nextTick_) return;
    nextTick_ = Time::Now() + kTickGap;
    swing_ = kFlickDegrees;
    Vexa::PlaySound({"sounds/wheel_tick.wav"});
}

void WheelRim::Rest(bool celebrate) {
    turning_ = false;
    flashUntil_ = celebrate ? Time::Now() + kFlashSeconds : 0;
}

bool WheelRim::IsLit(int bulb) const {
    const auto beat = [](double rate) { return static_cast<std::int64_t>(Time::Now() * rate); };
    if (turning_) return (bulb + beat(kChaseRate)) % 6 < 3;
    if (Time::Now() < flashUntil_) return beat(kFlashRate) % 2 == 0;
    return (bulb + beat(kBlinkRate)) % 2 == 0;
}

void WheelRim::Update() {
    for (int bulb = 0; bulb < std::ssize(lights); ++bulb) lights[bulb]->SetActive(IsLit(bulb));
    pointer->SetLocalRotation(Euler(0, 0, swing_));
    swing_ *= kSwingKept;
}

}  // namespace brawn
