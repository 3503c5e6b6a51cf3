#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "framework/profile/integer_pref.h"

namespace brawn {

class UpgradeButton;

/// What one card sells, and for how much.
struct UpgradeTerms {
    integerPref level;
    int pricePerLevel;
    int basePrice;
    /// In place of the price, while the coins are short.
    const char* videoText;
    /// Its name in the analytics.
    const char* attribute;
};

namespace upgrades {

/// What a video adds to a stat.
inline constexpr int kVideoLevels = 6;

inline constexpr UpgradeTerms kDamage{integerPref::Power_Level_, 50, 50, " +6", "Damage"};
inline constexpr UpgradeTerms kIncome{integerPref::Income_Level_, 50, 50, " +6", "Income"};
inline constexpr UpgradeTerms kStamina{integerPref::Stamina_Level_, 50, 50, " +6", "Stamina"};
inline constexpr UpgradeTerms kPushUpProp{integerPref::PropPrice, 200, 0, " Free", "PushupItem"};
inline constexpr UpgradeTerms kPushUpPropFarm{integerPref::PropPriceFarm, 500, 0, " Free", "PushupItemFarm"};
inline constexpr UpgradeTerms kBench{integerPref::BenchPrice, 500, 0, " Free", "BenchItemUpdrage"};

}  // namespace upgrades

/// One card of the panel. Its level lives in the profile.
class UpgradeCard {
public:
    explicit UpgradeCard(const UpgradeTerms& sold) : terms(sold) {}

    const UpgradeTerms& terms;
    Ref<UpgradeButton> UpdateButton;
    /// For a prop card: the model to picture at each value of `pictureLevel`, its station's own level. Its
    /// name heads the card.
    std::vector<Template> CardSprites;
    integerPref pictureLevel{};

    int GetPrice() const;
    int GetTitleValue() const;
    bool IsAffordable() const;

    void SetPrice();
    /// The level and the price.
    void UpdateStats();
    /// Past the last picture it shows the first. A stat card has none, and keeps its icon.
    void ChangeSprite();
    /// Stores the new level, with a sound and rising arrows.
    void Raise(int levels);

private:
    int pictured_ = -1;
};

}  // namespace brawn
