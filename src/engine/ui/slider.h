#pragma once

#include "engine/ui/selectable.h"

namespace brawn {

class Image;
class RectTransform;

/// A value chosen along the width of its element. Clear `interactable` and `greyWhenDisabled` for a plain
/// bar.
class Slider final : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Optional: its fill amount follows the value.
    Ref<Image> fill;
    /// Optional: anchored along its parent's width, which is then the track that the finger is measured on.
    Ref<RectTransform> handle;

    float Value() const { return value_; }
    float NormalizedValue() const;
    /// Clamped. Listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The first operation names the slider.
    Slider& AddListener(std::string operation, std::function<void(float)> call);

    void Awake() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return IsPressed(); }
    void OnDrag(const PointerEvent& event) override;

private:
    Event<float> listeners_;
    float value_ = 0;
};

}  // namespace brawn
