#pragma once

// The frames that the move set and the clips baked for it must agree on.

namespace brawn::move_timing {

struct Strike {
    int contact;
    int total;
};

inline constexpr Strike kJab{6, 22};
inline constexpr Strike kCross{8, 26};
inline constexpr Strike kHook{10, 30};
inline constexpr Strike kKick{13, 38};

inline constexpr int kIntroFrames = 100;
inline constexpr int kOutroFrames = 150;

/// Between the two fighters as a finisher starts, in model units.
inline constexpr float kFinisherGap = 1.25f;

/// Left and right by turns, then an uppercut.
inline constexpr int kFlurryPunches[] = {20, 28, 35, 41, 47, 53, 58, 63, 68, 73};
inline constexpr Strike kFlurryUppercut{112, 210};

/// One turn to each kick.
inline constexpr int kTornadoKicks[] = {36, 54, 69, 82};
inline constexpr Strike kTornadoLastKick{102, 220};

/// The victim is driven into the floor like a nail, and then knocked out of it.
inline constexpr int kHammerBlows[] = {26, 52, 78};
inline constexpr Strike kHammerHaymaker{146, 236};

inline constexpr int kSlamGutPunch = 18;
inline constexpr int kSlamHook = 42;
inline constexpr Strike kSlam{166, 226};

/// Left and right by turns in mid-air, then both feet.
inline constexpr int kFlyingKicks[] = {96, 104, 112, 120};
inline constexpr Strike kDropKick{140, 230};

}  // namespace brawn::move_timing
