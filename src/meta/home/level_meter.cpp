/*
 * Shows level and experience, and animates the bar between calls. Show writes the numbers at once
 * and stores the goal in target_, while Update moves shown_ towards it frame by frame. A higher
 * level sets toppingUp_, which makes Update fill the bar to its end and empty it before it chases
 * the new goal. AddLevelMeter sets the references that both methods use, so it must finish before
 * the first Show.
 */
#include "meta/home/level_meter.h"

#include "engine/core/time.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {
namespace {

using namespace kit;

/// The fill closes this share of its gap in a second, and never crawls slower than the least speed.
constexpr float kChaseRate = 4;
// In bars per second. It takes over once the gap is under 0.01, where 4 times the gap drops below
// 0.04.
constexpr float kLeastSpeed = 0.04f;
constexpr float kTopUpSpeed = 1.5f;

}  // namespace

void LevelMeter::Show(int level, int experience, int threshold) {
    // Abbreviated as the coins are, so that no number outgrows its place.
    LevelNumber->text = GameConstants::FormatCoins(level);
    Experience->text = GameConstants::FormatCoins(experience);
    TotalExperience->text = "/" + GameConstants::FormatCoins(threshold);
    // 250 of 500 gives 0.5, and anything past the threshold counts as full. The threshold must be
    // above zero.
    target_ = std::clamp(static_cast<float>(experience) / static_cast<float>(threshold), 0.0f, 1.0f);

    // Zero means that nothing has been shown yet, so real levels must start at 1.
    const int before = std::exchange(level_, level);
    if (before == 0) {
        shown_ = target_;
        Update();
    } else if (level > before) {
        // No punch here: Update plays a stronger one when the bar is full.
        toppingUp_ = true;
    } else if (target_ > shown_) {
        Tween::PunchScale(*bar, 0.04f, 0.25f);
        Tween::PunchScale(*badge, 0.12f, 0.3f);
    }
}

void LevelMeter::Update() {
    // target_ already belongs to the new level, so it is ignored until the old bar is full. From
    // 0.7 that takes 0.2 seconds.
    if (toppingUp_) {
        shown_ += kTopUpSpeed * Time::DeltaTime();
        if (shown_ >= 1) {
            toppingUp_ = false;
            shown_ = 0;
            Tween::PunchScale(*badge, 0.6f, 0.6f);
            Tween::PunchRotation(*badge, {0, 0, 25}, 0.6f);
        }
    } else {
        const float speed = std::max(kLeastSpeed, (target_ - shown_) * kChaseRate);
        // The cap prevents overshoot, and also drops the fill at once if the target has fallen.
        shown_ = std::min(target_, shown_ + speed * Time::DeltaTime());
    }
    LevelBarFiller->SetFillAmount(shown_);
    lead->SetFillAmount(toppingUp_ ? 1 : target_);
}

LevelMeter& AddLevelMeter(GameObject& parent, const Place& place) {
    GameObject& root = Group(parent, place.OrSize({520, 130}), "LevelBar");
    auto& meter = root.Add<LevelMeter>();

    constexpr float kHeight = 72;
    const MeterParts bar = Bar(root, Across(Anchor::kCenter, 0, kHeight, 0), kWhite);
    // Moving the centre 44 right and taking 88 off the width frees 88 on the left for the badge
    // and leaves the right end in place.
    bar->Get<RectTransform>()->anchoredPosition.x = 44;
    bar->Get<RectTransform>()->size.x = -88;
    meter.bar = bar.root;
    meter.lead = bar.fill;
    const float fillHeight = LocalRectOf(bar.fill->Owner()).Size().y;
    // As a child of the lead the fill draws over it, so the lead shows only where it is ahead.
    meter.LevelBarFiller = AddCapsule(Group(bar.fill->Owner()), "bar_fill", fillHeight, palette::kGo);
    meter.LevelBarFiller->fill = Image::Fill::FromLeft;
    const TextStyle digits = kCaption.Sized(44);
    meter.Experience = Label(bar, Center(-82, 0, 160), "", digits.Right());
    meter.TotalExperience = Label(bar, Center(82, 0, 180), "", digits.Left());

    meter.badge = Group(root, Left(62, 2, 136, 136), "Badge");
    Icon(*meter.badge, Stretch(), "star");
    meter.LevelNumber = Label(*meter.badge, Center(0, -6, 76), "", kLabel.Sized(54));
    return meter;
}

}  // namespace brawn
