#pragma once

#include <optional>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace brawn {

/// A window, masked, on a longer `content` that the finger drags and flings. It runs on unscaled time.
class ScrollView : public PointerHandler {
public:
    explicit ScrollView(Axis direction = Axis::Vertical) : axis(direction) {}

    Axis axis;
    /// A child. Along the axis the view sets its anchors, pivot and position; give it a size, or a fitting
    /// `LayoutGroup`.
    Ref<RectTransform> content;

    /// Canvas units from the top or left end; beyond 0..`MaxOffset` while stretched.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    /// Clamped. Jumps, and stops any motion.
    void SetOffset(float offset);
    /// Clamped. Eases there.
    void GlideTo(float offset);
    /// The offset that brings something inside the content nearest to the middle of the view.
    float OffsetOf(const GameObject& item) const;
    bool IsMoving() const { return dragging_ || target_ || velocity_ != 0; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    bool InterceptsPress() const override;
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    /// Units a second, toward the far end.
    float Velocity() const { return velocity_; }
    void MoveTo(float offset);

private:
    float ViewLength() const;
    float Along(Vec2 screenPosition) const;

    float offset_ = 0;
    float velocity_ = 0;
    std::optional<float> target_;
    bool dragging_ = false;
    /// The offset that the finger asks for is this plus how far along the view it is.
    float grip_ = 0;
};

/// A scroll view that comes to rest on a page. Each active child of the content is one.
class PageView final : public ScrollView {
public:
    explicit PageView(Axis direction = Axis::Horizontal) : ScrollView(direction) {}

    Event<int> onPageChanged;

    int Page() const { return page_; }
    int PageCount() const;
    /// Clamped.
    void GoToPage(int page, bool animate = true);

    void OnEnable() override;
    bool InterceptsPress() const override { return false; }
    void OnPointerDown(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

private:
    std::vector<float> PageOffsets() const;

    int page_ = 0;
};

}  // namespace brawn
