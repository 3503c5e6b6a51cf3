#pragma once

/// Haptic pulses. They ignore the haptics option, and do nothing on a device without a motor.
namespace brawn::Vibration {

/// A phone's ordinary buzz.
void Vibrate();
/// A short tick.
void VibratePop();
/// A firmer tap.
void VibratePeek();
/// Two quick taps: no.
void VibrateNope();

}  // namespace brawn::Vibration
