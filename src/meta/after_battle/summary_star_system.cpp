/*
 * Builds a panel with three stars and a progress bar, and animates them to rate a result. Start
 * collects the lit pictures, hides them and the buttons, and derives from the count of wins which
 * stretch of the bar to fill. showStars runs a routine that lights the stars in turn and then
 * tweens the bar over that stretch. The routine reads what Start has set, so Start has to run
 * before the first star is due.
 */
#include "meta/after_battle/summary_star_system.h"

#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

constexpr float kSharePerWin = 0.5f;
constexpr float kStarSeconds = 1;
constexpr float kFillSeconds = 1.5f;

void BuildStars(GameObject& root) {
    using namespace kit;
    GameObject& panel = Panel(root, Sized(880, 620));
    GameObject& row = Group(panel, Top(0, 170, 760, 240), "Stars");
    auto& summary = row.Add<SummaryStarSystem>();
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float size = side == 0 ? 240 : 190;
        GameObject& star = Picture(row, Center(side * 230, 0, size, size), ShapeSprite("star_empty")).Owner();
        // Start takes each child of the row for a star and the star's first child for its lit
        // picture, so the row may hold nothing else.
        Icon(star, Stretch(), "star").Owner().Add<PopIn>(0, 2.5f);
    }
    const MeterParts bar = Bar(panel, Center(20, -40, 680), palette::kCoin, "trophy");
    summary.chProgressBar = bar.fill;
    summary.chProgressTxt = bar.label;

    // The screen that carries the panel wires and shows these.
    summary.claimBtn = Pill(panel, Bottom(-200, 130, 380), palette::kGo, "Claim", {}).root;
    summary.claim2XBtn = VideoPill(panel, Bottom(200, 130, 380), "2X", {}).root;
    summary.claimBtn_Day1 = Pill(panel, Bottom(0, 130), palette::kGo, "Claim", {}, "gift").root;
}

}  // namespace

void SummaryStarSystem::Start() {
    for (GameObject* star : Owner().Children()) stars.push_back(star->Child(0).SetActive(false));
    // Two wins fill the bar: with totalWins at 4 it runs from 0 to 0.5, with 5 from 0.5 to 1.
    fromVal = GameConstants::totalWins % 2 == 0 ? 0 : kSharePerWin;
    toVal = fromVal + kSharePerWin;
    ShowProgress(fromVal);
    for (const Ref<GameObject>& button : {claimBtn, claim2XBtn, claimBtn_Day1}) button->SetActive(false);
}

void SummaryStarSystem::showStars(int count) {
    StartCoroutine(RevealStars(count));
}

Routine SummaryStarSystem::RevealStars(int count) {
    co_await Seconds(kStarSeconds);
    // A count above the number of stars lights them all, and a count of 0 goes straight on to the
    // bar.
    for (int i = 0; i < count && i < std::ssize(stars); ++i) {
        Log::Info("current stars {}", stars.size());
        stars[i]->SetActive(true);
        co_await Seconds(kStarSeconds);
    }
    Tween::Value(*this, fromVal, toVal, kFillSeconds, [this](float share) {
        ShowProgress(share);
    }).SetEase(Ease::OutCirc);
}

void SummaryStarSystem::ShowProgress(float share) {
    chProgressBar->SetFillAmount(share);
    // The cast drops the fraction, so a share of 0.509 reads 50 %.
    chProgressTxt->text = std::to_string(static_cast<int>(share * 100)) + " %";
}

Template SummaryStarsTemplate() {
    return {"SummaryStars", BuildStars};
}

}  // namespace brawn
