/*
 * Maps the finger's place along a track to a value, and shows that value through a fill and a
 * handle. Every change passes through SetValueWithoutNotify, which rounds, clamps and moves both.
 */
#include "engine/ui/slider.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace brawn {

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding: with whole numbers, going from 3 to 3.4 tells nobody.
    if (value_ != before) listeners_.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds before clamping, so a fractional limit holds: 2.6 with a maximum of 2.5 becomes 3,
    // then 2.5.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    if (fill) fill->SetFillAmount(NormalizedValue());
    if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

Slider& Slider::AddListener(std::string operation, std::function<void(float)> call) {
    NameAfter(std::move(operation));
    listeners_.Subscribe(*this, std::move(call));
    return *this;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the finger on landing; OnDrag ignores a press that was refused.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsPressed()) return;
    const GameObject& track = handle ? *handle->Owner().Parent() : Owner();
    const Rect rect = LocalRectOf(track);
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(rect.min.x, rect.max.x, ScreenToLocal(track, event.position).x)));
}

}  // namespace brawn
