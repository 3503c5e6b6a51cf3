/*
 * Rates the sumo opponent from the league level: Awake calls Rate, which picks a row of kRatings
 * and takes the text, colour and fill from it. AddSumoHealthBar builds the parts, with the visible
 * ones in a child that starts hidden.
 */
#include "battles/sumo/sumo_health_bar.h"

#include "engine/core/random.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

struct Rating {
    const char* name;
    int lastLevel;
    Color color;
};
constexpr Rating kRatings[]{{"WEAK", 0, palette::kGo},
                            {"NOOB", 5, palette::kCoin},
                            {"PRO", 8, Rgb(0xFF8A2B)},
                            {"HACKER", 10, palette::kDanger}};
constexpr int kRatingCount = std::size(kRatings);

int StateAt(int level) {
    // The rows must rise by lastLevel, since the first that covers the level wins: 7 passes 0 and
    // 5 and stops at 8, "PRO". A level below 0 or above 10 gets row 1 or 2 at random.
    for (int state = 0; level >= 0 && state < kRatingCount; ++state) {
        if (level <= kRatings[state].lastLevel) return state;
    }
    return Random::Range(1, 3);
}

}  // namespace

void SumoHealthBar::Awake() {
    Destroy(std::exchange(Instance, *this));
    Rate(GameConstants::GetCurrentLeagueLevel());
}

void SumoHealthBar::Rate(int level) {
    state = StateAt(level);
    ratingText->text = kRatings[state].name;
    uperFillBar->color = kRatings[state].color;
    // State 2 fills (2 + 1) / 4 = 0.75, and even the lowest rating shows a quarter.
    uperFillBar->SetFillAmount(float(state + 1) / kRatingCount);
}

SumoHealthBar& AddSumoHealthBar(GameObject& parent, const kit::Place& place) {
    using namespace kit;
    GameObject& root = Group(parent, place.OrSize({400, 130}), "SumoHealthBar");
    SumoHealthBar& bar = root.Add<SumoHealthBar>();
    GameObject& bars = Group(root, Stretch(), "Bars").SetActive(false);
    bars.Add<PopIn>();
    bar.barsContainer = bars;
    bar.nameText = Label(bars, Across(Anchor::kTop, 32, 64, 30), "");
    const MeterParts meter = Bar(bars, Across(Anchor::kBottom, 34, 56, 20), palette::kDanger, "sumo");
    bar.uperFillBar = meter.fill;
    bar.ratingText = meter.label;
    return bar;
}

}  // namespace brawn
