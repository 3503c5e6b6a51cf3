#include "framework/vibration.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace brawn {
namespace {

constexpr int kBuzzMilliseconds = 400;
constexpr int kPopMilliseconds = 50;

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

}  // namespace brawn
