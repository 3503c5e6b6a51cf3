#pragma once

#include "engine/core/clock.h"

/// The prize wheel's odds and its wait.
namespace brawn::WheelRules {

inline constexpr int kSpinPrice = 100;
inline constexpr int kWaitSeconds = 20 * 60;
inline constexpr int kSectors = 6;
inline constexpr float kSectorDegrees = 360.0f / kSectors;

enum class RewardType { Coins, Retry, Nothing };

struct Prize {
    RewardType type;
    int coins;
    int percent;
    /// The wheel's rotations, in degrees, that leave the prize well under the pointer.
    int firstStop;
    int lastStop;
};

/// Clockwise from the top of the unturned wheel, a sector each.
inline constexpr Prize kPrizes[]{{RewardType::Coins, 50, 30, 5, 54},
                                 {RewardType::Nothing, 0, 10, 65, 114},
                                 {RewardType::Coins, 100, 25, 125, 174},
                                 {RewardType::Retry, 0, 20, 185, 234},
                                 {RewardType::Coins, 200, 15, 245, 289}};

/// For a roll of 0 to 99.
const Prize& PrizeFor(int roll);

/// A prize is kept the moment the wheel is set turning, and given when it stops, so that quitting in mid-turn
/// loses neither the price nor the prize. `prize` is one of `kPrizes`.
void KeepPrize(const Prize& prize);
/// Gives the kept prize, as the wheel does when it stops.
void GivePrize(const Prize& prize);
/// At the start of a run: gives the prize of a wheel that was still turning when the last run ended.
void GiveUnfinishedPrize();

/// Kept between runs. Long ago if there has been none, or if the stored text is no date.
DateTime LastFreeSpin();
void SetLastFreeSpin(DateTime time);
/// Until the next free spin: none or less when one is due, and more than the wait if the clock went back.
double SecondsToWait();

}  // namespace brawn::WheelRules
