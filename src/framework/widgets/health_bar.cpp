/*
 * Keeps the real life and the shown life apart and draws both as shares of the total. `Reset` sets
 * the total that `Draw` divides by, so it must be above 0.
 */
#include "framework/widgets/health_bar.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {

void HealthBar::Reset(float totalLife) {
    total_ = life_ = shown_ = totalLife;
    Draw();
}

float HealthBar::Chase(float life, float seconds) {
    // Compared with the last life passed in, not the shown one, so a blow shakes once and not all
    // the while the trail melts.
    if (life < life_) Tween::Shake(Owner(), {7, 7, 0}, 0.2f);
    life_ = life;
    // With 1000 shown, a life of 800 and 0.1 seconds, this gives 950 at the default speed.
    shown_ = std::clamp(life, shown_ - seconds * lifeDownSpeed, shown_ + seconds * lifeUpSpeed);
    Draw();
    return shown_;
}

void HealthBar::Draw() {
    trail->SetFillAmount(shown_ / total_);
    // After a blow this drops at once; while healing it climbs together with the trail.
    fill->SetFillAmount(std::min(life_, shown_) / total_);
    // Rounded up, so that 0.2 of a point still reads 1.
    number->text = std::to_string(SaturatingTruncate(std::ceil(std::max(shown_, 0.0f))));
}

HealthBar& AddHealthBar(GameObject& parent, const kit::Place& place, Color color, Side side) {
    const kit::MeterParts parts = kit::Bar(parent, place, palette::kPanel);
    HealthBar& bar = parts->Add<HealthBar>();
    bar.trail = parts.fill;
    bar.number = parts.label;
    GameObject& track = bar.trail->Owner();
    bar.fill = kit::AddCapsule(kit::Group(track), "bar_fill", LocalRectOf(track).Size().y, color);
    bar.fill->fill = bar.trail->fill = side == Side::Left ? Image::Fill::FromLeft : Image::Fill::FromRight;
    return bar;
}

}  // namespace brawn
