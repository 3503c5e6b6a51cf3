#pragma once

// The measures that the arm-wrestling table, the clips and the bout agree on, in a character's own units.

namespace brawn::arm_wrestle {

/// From a wrestler's feet to the middle of the table.
inline constexpr float kStandOff = 0.6f;
inline constexpr float kTableTop = 0.92f;
/// From the middle of the table to each elbow.
inline constexpr float kElbowOff = 0.2f;
/// The peg for the free hand: to the wrestler's left of the middle, and back toward him.
inline constexpr float kPegAcross = 0.44f, kPegBack = 0.2f;
/// Each side has this many clips of the struggle, evenly spread from all but pinned to all but pinning.
inline constexpr int kHoldCount = 9;

/// From -1 to 1.
constexpr float LeadOfHold(int hold) {
    return 2.0f * float(hold) / (kHoldCount - 1) - 1;
}

}  // namespace brawn::arm_wrestle
