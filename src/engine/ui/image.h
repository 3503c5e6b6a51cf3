#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace brawn {

/// A sprite, or without one a solid colour. It stops taps unless `raycastTarget` is cleared.
class Image final : public Graphic {
public:
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite picture = {}, Color tint = kWhite)
        : Graphic(tint, true), sprite(std::move(picture)) {}
    explicit Image(Color solid) : Graphic(solid, true) {}

    Sprite sprite;
    /// Fits the picture inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;
    /// Repeats the picture from the top left.
    bool tiled = false;
    /// Canvas units per unit of the picture, for tiles and sliced borders. Borders shrink further to fit.
    float spriteScale = 1;
    /// How `FillAmount` shows. A sliced bar keeps both its round ends; the radial ones start at the top.
    Fill fill = Fill::None;

    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    float fillAmount_ = 1;
};

}  // namespace brawn
