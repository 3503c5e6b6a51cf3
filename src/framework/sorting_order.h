#pragma once

/// What lies over what, as `Canvas::sortingOrder`.
namespace brawn::sorting {

/// The joystick and the fight's pad.
inline constexpr int kTouchControls = 100;
/// For the backdrop of a full-screen menu that wants the header to show over it.
inline constexpr int kBehindHeader = 140;
/// The header, and over it the current screen. Gym modes and pause screens step just above and below this.
inline constexpr int kHub = 150;
/// The developer's panel: over the game, under the dialogs that its tools open.
inline constexpr int kDebug = 190;
inline constexpr int kAlerts = 200;
/// A loading screen's picture, which stays a few frames after the screen has gone.
inline constexpr int kCover = 250;
inline constexpr int kFade = 300;
/// What stops the whole game, like the offline panel.
inline constexpr int kSystem = 400;

}  // namespace brawn::sorting
