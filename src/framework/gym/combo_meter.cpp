/*
 * Fills a bar by a tenth per hit, and drains it by elapsed time over time left.
 */
#include "framework/gym/combo_meter.h"

#include <algorithm>

namespace brawn {

void ComboMeter::Hit() {
    comboHits_ += 1;
    comboBarTimer_ = kSeconds;
    fill_ = std::min(comboHits_ / kHitsToFill, 1.0f);
}

void ComboMeter::Decay(float seconds) {
    if (fill_ <= 0) return;
    comboBarTimer_ -= seconds;
    fill_ = comboBarTimer_ > 0 ? std::max(fill_ - seconds / comboBarTimer_, 0.0f) : 0;
    // Forgets hits beyond a full bar, so the next one builds on what is shown.
    comboHits_ = fill_ * kHitsToFill;
}

}  // namespace brawn
