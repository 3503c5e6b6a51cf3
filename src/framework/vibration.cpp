/*
 * Each call looks up the bound platform's device afresh and hands it a single duration or a
 * wait-and-buzz pattern, so nothing is kept between calls.
 */
#include "framework/vibration.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace brawn {
namespace {

constexpr int kBuzzMilliseconds = 400;
constexpr int kPopMilliseconds = 50;
constexpr int kPeekMilliseconds = 100;
// Wait, buzz, wait, buzz.
constexpr int kNopePattern[] = {3, 50, 50, 50};

// With no device bound this does nothing, so callers need no check of their own.
void Pulse(int milliseconds) {
    if (Device* device = Platform::Bound().device) device->Vibrate(milliseconds);
}

}  // namespace

void Vibration::Vibrate() {
    Pulse(kBuzzMilliseconds);
}

void Vibration::VibratePop() {
    Pulse(kPopMilliseconds);
}

void Vibration::VibratePeek() {
    Pulse(kPeekMilliseconds);
}

void Vibration::VibrateNope() {
    if (Device* device = Platform::Bound().device) device->VibratePattern(kNopePattern);
}

}  // namespace brawn
