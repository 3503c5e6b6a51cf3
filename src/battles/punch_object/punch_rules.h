#pragma once

// The numbers of the punch-the-object mini-game.

namespace brawn::punch_rules {

inline constexpr float kFullHealth = 100;
inline constexpr int kPunches = 3;
inline constexpr int kRetryPunches = 2;

struct Strength {
    const char* word;
    float damage;
    /// Chooses the clip.
    float blend;
    int force;
    /// The punching machine scores it from here to `kScoreSpread` - 1 higher.
    int lowestScore;
};
inline constexpr int kScoreSpread = 199;

/// For a needle whose tip is `distance` canvas units from the sweet spot.
constexpr Strength StrengthAt(float distance) {
    if (distance <= 39.99f) return {"heavy", 40, 1, 4, 800};
    if (distance <= 135.13f) return {"medium", 30, 2, 3, 600};
    return {"weak", 20, 3, 2, 400};
}

/// Which of the four targets a run gets, and the counter that it leaves for the next.
struct Turn {
    int target;
    int next;
};
constexpr Turn TurnAt(int counter) {
    if (counter >= 1 && counter <= 3) return {counter - 1, counter == 3 ? 0 : counter + 1};
    return {3, counter > 2 ? 0 : counter + 1};
}

}  // namespace brawn::punch_rules
