#pragma once

#include <string_view>

namespace brawn {

// Each key of the profile with its default. The names are what players' saved games hold: never respell one.
#define BRAWN_PROFILE_KEYS(KEY)   \
    KEY(Current_Max_Level, 1)     \
    KEY(Current_Player, 0)        \
    KEY(Coins, 300)               \
    KEY(Current_Challanges, 0)    \
    KEY(Health_Level_, 0)         \
    KEY(Power_Level_, 1)          \
    KEY(Stamina_Level_, 1)        \
    KEY(Income_Level_, 1)         \
    KEY(PushUpProp_Level_, 0)     \
    KEY(PushUpProp_Level_Farm, 0) \
    KEY(Bench_Level, 0)           \
    KEY(PropPrice, 1)             \
    KEY(PropPriceFarm, 1)         \
    KEY(BenchPrice, 1)            \
    KEY(Tutorial, 0)              \
    KEY(Player_Ads, 0)            \
    KEY(Customizables, 0)         \
    KEY(Game_Mode, 7)             \
    KEY(PropsAds, 0)              \
    KEY(FightsWon, 0)             \
    KEY(MorphValue, 0)            \
    KEY(ShowRewardedProp, 0)      \
    KEY(Opp_Base_Health, 500)     \
    KEY(Opp_Base_Stamina, 100)    \
    KEY(Opp_Base_Damage, 50)      \
    KEY(PunchBagCounter, 0)       \
    KEY(gymVariation, 0)          \
    KEY(TierWins, 0)              \
    KEY(Current_Gym_Mode, 0)      \
    KEY(LeagueName, 0)            \
    KEY(GamePlayed, 0)            \
    KEY(OppSumoPower, 10)         \
    KEY(PlayerSumoPower, 120)     \
    KEY(PlayerLevel, 1)           \
    KEY(PlayerExperience, 0)      \
    KEY(TotalWins, 0)             \
    KEY(FightNumber, 1)           \
    KEY(SlapNumber, 1)            \
    KEY(SumoNumber, 1)            \
    KEY(ArmWreslteNumber, 1)      \
    KEY(TwerkNumber, 1)

enum class integerPref {
#define BRAWN_ENUMERATOR(name, fallback) name,
    BRAWN_PROFILE_KEYS(BRAWN_ENUMERATOR)
#undef BRAWN_ENUMERATOR
};

/// The name under which the value is stored.
std::string_view NameOf(integerPref item);
/// What it reads as until it is first written.
int DefaultOf(integerPref item);

}  // namespace brawn
