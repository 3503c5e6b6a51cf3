/*
 * Keeps the player's progress in Prefs and derives from it the stats of both fighters, the income
 * and the coin texts. Sums saturate instead of overflowing, and values used as an index are
 * clamped on reading, with the correction written back, so some getters also write. The level in a
 * league is stored under a key made from Vexa::leagueInfo, so every function that uses it depends
 * on the league that is set at that moment.
 */
#include "framework/profile/game_constants.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/prefs/prefs.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

using enum integerPref;

constexpr int kMorphStep = 20;
constexpr int kMaxMorph = 140;
constexpr int kNoLimit = std::numeric_limits<int>::max();

int Grown(int base, int step, int times) {
    // The product is taken in 64 bits, so it cannot overflow before Saturate brings the sum back
    // into an int.
    return Saturate(base + std::int64_t{step} * times);
}

// A level below 1 has no logarithm, and only a damaged profile holds one.
float Stamina(int level, int base) {
    // Grows ever more slowly: level 1 gives 20 plus the base, as its logarithm is 0, and level 10
    // about 119 plus the base.
    return 43 * std::log(static_cast<float>(std::max(level, 1))) + 20 + static_cast<float>(base);
}

// amount / unit, rounded half up to `decimals` places, without trailing zeros.
std::string Abbreviated(std::int64_t amount, std::int64_t unit, int decimals, char suffix) {
    const std::int64_t places = decimals == 1 ? 10 : 100;
    const std::int64_t step = unit / places;
    // In whole numbers, to keep floating point out of the rounding: 12345 in thousands with two
    // decimals has a step of 10, giving 1234 and a remainder of 5, which rounds up to 1235 and so
    // 12.35k.
    const std::int64_t rounded = amount / step + (amount % step * 2 >= step);
    // The remainder is padded to the number of decimals, so 1205 reads 12.05 and not 12.5.
    std::string text = fmt::format("{}.{:0{}}", rounded / places, rounded % places, decimals);
    // The point stops the trimming, so zeros of the whole part survive: 10.00 becomes 10 with a
    // bare point, which the next line removes.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + suffix;
}

std::string LeagueLevelKey() {
    return fmt::format("{}_Level", NameOf(Vexa::leagueInfo));
}

int LastLeagueLevel() {
    const auto opponents = Vexa::leagueOpponents.find(Vexa::leagueInfo);
    const bool known = opponents != Vexa::leagueOpponents.end() && !opponents->second.empty();
    // Without a table there is no limit, so that a stored level is not cut down merely because the
    // opponents are not known.
    return known ? static_cast<int>(opponents->second.size()) : kNoLimit;
}

// The stored value brought within least..most, and stored so, with a word in the log if it was not.
int Mended(std::string_view item, int stored, int least, int most) {
    // Needs least <= most, which clamp requires.
    const int valid = std::clamp(stored, least, most);
    if (valid != stored) {
        Log::Warning("The stored {} is {}, which is out of range; using {}", item, stored, valid);
        Prefs::SetInt(item, valid);
    }
    return valid;
}

}  // namespace

int GameConstants::GetIntPref(integerPref item) {
    return Prefs::GetInt(NameOf(item), DefaultOf(item));
}

void GameConstants::SetIntPref(integerPref item, int value) {
    Prefs::SetInt(NameOf(item), value);
}

void GameConstants::AddToIntPref(integerPref item, int amount) {
    SetIntPref(item, SaturatingAdd(GetIntPref(item), amount));
}

int GameConstants::GetPref(std::string_view item) {
    return Prefs::GetInt(item);
}

void GameConstants::SetPref(std::string_view item, int value) {
    Prefs::SetInt(item, value);
}

int GameConstants::GetIndex(std::string_view item, int first, int last) {
    // For an empty list last is -1; the range then shrinks to first alone, so the result is 0 even
    // though there is no such element.
    return Mended(item, Prefs::GetInt(item, first), first, std::max(first, last));
}

void GameConstants::MendProfile() {
    for (int i = 0; i < kProfileKeyCount; ++i) {
        const auto item = static_cast<integerPref>(i);
        const auto [least, most] = RangeOf(item);
        // Keys that were never stored are passed over and keep following their defaults.
        if (Prefs::HasInt(NameOf(item))) Mended(NameOf(item), GetIntPref(item), least, most);
    }
}

int GameConstants::GetCurrentPlayer() {
    const std::vector<CharacterInfo>& characters = Vexa::config.characters;
    const int last = static_cast<int>(characters.size()) - 1;
    // A character on trial goes before the stored choice without overwriting it, but only while
    // the index exists and is still marked as a trial.
    if (trialPlayer >= 0 && trialPlayer <= last && characters[trialPlayer].isTrial) return trialPlayer;
    return GetIndex(NameOf(Current_Player), 0, last);
}

void GameConstants::SetCurrentPlayer(int index) {
    // A deliberate choice ends the trial, which would otherwise still hide it.
    trialPlayer = -1;
    SetIntPref(Current_Player, index);
}

std::string GameConstants::OwnershipKey(std::string_view id) {
    return fmt::format("{}{}", NameOf(Customizables), id);
}

bool GameConstants::IsPlayerAvailable(int index) {
    return IsItemUnlocked(OwnershipKey(Vexa::config.characters.at(index).characterID));
}

int GameConstants::GetKitIndex(std::string_view item, int count) {
    return GetIndex(fmt::format("SIndex{}", item), 0, count - 1);
}

void GameConstants::SetKitIndex(std::string_view item, int value) {
    SetPref(fmt::format("SIndex{}", item), value);
}

int GameConstants::GetHeadGearIndex(std::string_view item, int count) {
    return GetIndex(fmt::format("HGIndex{}", item), 0, count - 1);
}

void GameConstants::SetHeadGearIndex(std::string_view item, int value) {
    SetPref(fmt::format("HGIndex{}", item), value);
}

int GameConstants::GetHealth() {
    return Grown(BASE_LIFEPOINTS, PLAYER_HEALTH_INCREASE, GetIntPref(Power_Level_));
}

float GameConstants::GetDamage() {
    return static_cast<float>(Grown(BASE_DAMAGE, PLAYER_DAMAGE_INCREASE, GetIntPref(Power_Level_)));
}

float GameConstants::GetStamina() {
    return Stamina(GetIntPref(Stamina_Level_), BASE_STAMINA);
}

int GameConstants::GetGymModeStamina() {
    // One point for every five full levels: level 12 gives 10 + 2 = 12.
    return 10 + std::max(GetIntPref(Stamina_Level_), 0) / 5;
}

int GameConstants::GetIncome() {
    const auto scaled = [](int income, float factor) {
        return SaturatingTruncate(static_cast<float>(income) * factor);
    };
    int income = Grown(BASE_INCOME, INCOME_CONSTANT, GetIntPref(Income_Level_));
    // The prop's bonus is truncated before the doubling, so an income of 15 becomes 22 and then
    // 44, not 45.
    if (GetIntPref(ShowRewardedProp) == 1) income = scaled(income, 1.5f);
    return doubleIncome ? scaled(income, 2) : income;
}

int GameConstants::GetOpponentHealth() {
    // Level 1 meets the bare base; growth starts with the second level.
    return Grown(GetIntPref(Opp_Base_Health), OPP_HEALTH_INCREASE, GetCurrentLeagueLevel() - 1);
}

int GameConstants::GetOpponentDamage() {
    return Grown(GetIntPref(Opp_Base_Damage), OPP_DAMAGE_INCREASE, GetCurrentLeagueLevel() - 1);
}

float GameConstants::GetOpponentStamina() {
    return Stamina(GetCurrentLeagueLevel(), GetIntPref(Opp_Base_Stamina));
}

void GameConstants::UpdateCoins(int Coins) {
    // The parameter hides the enumerator of the same name, hence the qualified one.
    AddToIntPref(integerPref::Coins, Coins);
}

std::string GameConstants::GetCoins() {
    return FormatCoins(GetIntPref(Coins));
}

std::string GameConstants::FormatCoins(std::int64_t amount) {
    // One decimal fewer from 100 million on, as from 100 thousand below, keeps the text short.
    if (amount >= 1'000'000) return Abbreviated(amount, 1'000'000, amount >= 100'000'000 ? 1 : 2, 'M');
    if (amount >= 10'000) return Abbreviated(amount, 1'000, amount >= 100'000 ? 1 : 2, 'k');
    std::string text = std::to_string(amount);
    // The sign is not a digit: -123 must not become -,123, while -1234 does become -1,234.
    // Negative amounts are written out in full, whatever their size.
    const int firstDigit = amount < 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

void GameConstants::IncreaseMorphValue() {
    SetIntPref(MorphValue, std::clamp(SaturatingAdd(GetIntPref(MorphValue), kMorphStep), 0, kMaxMorph));
}

Leagues GameConstants::GetStoredLeague() {
    // The stored number keeps counting past the last league and the remainder wraps it round. The
    // lower bound of 0 keeps that remainder from being negative.
    return static_cast<Leagues>(GetIndex(NameOf(LeagueName), 0, kNoLimit) % kLeagueCount);
}

int GameConstants::GetCurrentLeagueLevel() {
    return GetIndex(LeagueLevelKey(), 1, LastLeagueLevel());
}

void GameConstants::IncreaseLeagueLevel() {
    // Stays at the last opponent once that is reached.
    SetPref(LeagueLevelKey(), std::min(SaturatingAdd(GetCurrentLeagueLevel(), 1), LastLeagueLevel()));
}

void GameConstants::ChangeLeague() {
    // Must come before leagueInfo changes, as it resets the league being left, which then starts
    // from level 1 when its turn comes again.
    SetPref(LeagueLevelKey(), 1);
    AddToIntPref(LeagueName, 1);
    Vexa::leagueInfo = GetStoredLeague();
    // These boosts are stored and add up with every change, so a league met a second time is
    // harder than before.
    AddToIntPref(Opp_Base_Damage, LEAGUE_CHANGE_DAMAGE_BOOST);
    AddToIntPref(Opp_Base_Health, LEAGUE_CHANGE_HEALTH_BOOST);
    AddToIntPref(Opp_Base_Stamina, LEAGUE_CHANGE_STAMINA_BOOST);
}

}  // namespace brawn
