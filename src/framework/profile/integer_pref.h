#pragma once

#include <string_view>
#include <utility>

namespace brawn {

// Each key of the profile with its default, and the least and the most it may hold: a value outside is
// damage, mended when the game starts. The names are what players' saved games hold: never respell one.
#define BRAWN_PROFILE_KEYS(KEY)             \
    KEY(Current_Max_Level, 1, 1, kMost)     \
    KEY(Current_Player, 0, 0, kMost)        \
    KEY(Coins, 300, 0, kMost)               \
    KEY(Current_Challanges, 0, 0, kMost)    \
    KEY(Health_Level_, 0, kLeast, kMost)    \
    KEY(Power_Level_, 1, 1, kMost)          \
    KEY(Stamina_Level_, 1, 1, kMost)        \
    KEY(Income_Level_, 1, 1, kMost)         \
    KEY(PushUpProp_Level_, 0, 0, kMost)     \
    KEY(PushUpProp_Level_Farm, 0, 0, kMost) \
    KEY(Bench_Level, 0, 0, kMost)           \
    KEY(PropPrice, 1, 1, kMost)             \
    KEY(PropPriceFarm, 1, 1, kMost)         \
    KEY(BenchPrice, 1, 1, kMost)            \
    KEY(Tutorial, 0, 0, 2)                  \
    KEY(Player_Ads, 0, kLeast, kMost)       \
    KEY(Customizables, 0, kLeast, kMost)    \
    KEY(Game_Mode, 7, kLeast, kMost)        \
    KEY(PropsAds, 0, kLeast, kMost)         \
    KEY(FightsWon, 0, kLeast, kMost)        \
    KEY(MorphValue, 0, 0, 140)              \
    KEY(ShowRewardedProp, 0, 0, 1)          \
    KEY(Opp_Base_Health, 500, 1, kMost)     \
    KEY(Opp_Base_Stamina, 100, 1, kMost)    \
    KEY(Opp_Base_Damage, 50, 0, kMost)      \
    KEY(PunchBagCounter, 0, 0, 100)         \
    KEY(gymVariation, 0, kLeast, kMost)     \
    KEY(TierWins, 0, 0, kMost)              \
    KEY(Current_Gym_Mode, 0, 0, kMost)      \
    KEY(LeagueName, 0, 0, kMost)            \
    KEY(GamePlayed, 0, 0, 1)                \
    KEY(OppSumoPower, 10, 1, kMost)         \
    KEY(PlayerSumoPower, 120, 1, kMost)     \
    KEY(PlayerLevel, 1, 1, kMost)           \
    KEY(PlayerExperience, 0, 0, kMost)      \
    KEY(TotalWins, 0, 0, kMost)             \
    KEY(FightNumber, 1, 1, kMost)           \
    KEY(SlapNumber, 1, 1, kMost)            \
    KEY(SumoNumber, 1, 1, kMost)            \
    KEY(ArmWreslteNumber, 1, 1, kMost)      \
    KEY(TwerkNumber, 1, 1, kMost)

enum class integerPref {
#define BRAWN_ENUMERATOR(name, fallback, least, most) name,
    BRAWN_PROFILE_KEYS(BRAWN_ENUMERATOR)
#undef BRAWN_ENUMERATOR
};

/// The name under which the value is stored.
std::string_view NameOf(integerPref item);
/// What it reads as until it is first written.
int DefaultOf(integerPref item);
/// The least and the most that it may hold.
std::pair<int, int> RangeOf(integerPref item);

inline constexpr int kProfileKeyCount = static_cast<int>(integerPref::TwerkNumber) + 1;

}  // namespace brawn
