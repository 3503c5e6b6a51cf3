/*
 * Slides a child behind a mask along one axis, with pages as a variant. Dragging sets offset_ and
 * velocity_ together; once the finger lifts, Update coasts on that velocity, or eases to target_
 * if there is one. MoveTo alone writes offset_ and places the content to match. It does not clamp,
 * so callers that must stay in range do.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/elements.h"

namespace brawn {
namespace {

// Speeds are canvas units a second; the shares are of one tick.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kGlideShare = 0.2f;
constexpr float kNewSpeedShare = 0.5f;
constexpr float kRestSpeed = 20;
constexpr float kMaxSpeed = 7000;
/// Faster than this, a tap only stops the list; and a page is flicked over.
constexpr float kFlingSpeed = 400;
constexpr float kArrived = 0.5f;
/// However far the finger pulls, the content leaves its end by less than this.
constexpr float kMaxStretch = 320;

// Follows at about half the finger's speed at first, then ever slower: a pull of 640 gives 640 *
// 320 / 1280 = 160.
float Stretched(float pull) {
    return pull * kMaxStretch / (std::abs(pull) + 2 * kMaxStretch);
}

// Undoes `Stretched`: 160 gives 160 * 640 / 160 = 640 again. The floor of 1 keeps the divisor
// above zero if rounding brings the stretch to its limit.
float PullFor(float stretch) {
    return stretch * 2 * kMaxStretch / std::max(kMaxStretch - std::abs(stretch), 1.0f);
}

}  // namespace

float ScrollView::ViewLength() const {
    return LocalRectOf(Owner()).Size()[IndexOf(axis)];
}

float ScrollView::MaxOffset() const {
    return content ? std::max(0.0f, content->ResolvedSize()[IndexOf(axis)] - ViewLength()) : 0;
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    target_.reset();
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::GlideTo(float offset) {
    velocity_ = 0;
    target_ = std::clamp(offset, 0.0f, MaxOffset());
}

// An item 100 below the middle at offset 50 needs 150. It is measured where it stands now, so the
// content must already be placed at offset_.
float ScrollView::OffsetOf(const GameObject& item) const {
    // Measured inside the view, so that it holds while a panel round it is popping in from scale 0.
    const Vec2 fromMiddle = LocalRectOf(Owner()).Center() - PlacementOf(item, &Owner()).ScreenRect().Center();
    return std::clamp(offset_ + (axis == Axis::Vertical ? fromMiddle.y : -fromMiddle.x), 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    offset_ = offset;
    if (!content) return;
    const int i = IndexOf(axis);
    content->anchorMin[i] = content->anchorMax[i] = content->pivot[i] = Anchor::kTopLeft[i];
    content->anchoredPosition[i] = axis == Axis::Vertical ? offset : -offset;
}

float ScrollView::Along(Vec2 screenPosition) const {
    const Vec2 local = ScreenToLocal(Owner(), screenPosition);
    return axis == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::Awake() {
    Owner().GetOrAdd<RectMask>();
    MoveTo(offset_);
}

void ScrollView::OnDisable() {
    // Update returns at once while this is set, so a drag cut off here would freeze the view when
    // it is enabled again.
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::Update() {
    if (dragging_) return;
    if (target_) {
        const bool arrived = std::abs(*target_ - offset_) < kArrived;
        // 100 units away becomes 80, then 64. Easing alone would only creep closer, so the last
        // half unit is jumped.
        MoveTo(arrived ? *target_ : Lerp(offset_, *target_, kGlideShare));
        if (arrived) target_.reset();
        return;
    }
    // At its start a list is in range whatever its content does, and measuring it can be skipped.
    const bool outOfRange = offset_ < 0 || (offset_ > 0 && offset_ > MaxOffset() + kArrived);
    velocity_ *= outOfRange ? kSpeedKeptPastEnd : kSpeedKept;
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    MoveTo(offset_ + velocity_ * Time::kTick);
    // A fling may overrun the end: 1000 a second drops to 600, then 360, where the glide back to
    // the nearer end takes over.
    if (outOfRange && std::abs(velocity_) < kFlingSpeed) GlideTo(offset_);
}

bool ScrollView::InterceptsPress() const {
    return std::abs(velocity_) > kFlingSpeed;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity_ = 0;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return content && std::abs(travel[IndexOf(axis)]) >= std::abs(travel[1 - IndexOf(axis)]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = 0;
    target_.reset();
    const float inRange = std::clamp(offset_, 0.0f, MaxOffset());
    // Counted from where the finger was before this move, so the move itself is not lost. The
    // present stretch is turned back into pull, or content caught past its end would jump: -160
    // becomes -640, which OnDrag stretches to -160 again.
    grip_ = inRange + PullFor(offset_ - inRange) - Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const float asked = grip_ + Along(event.position);
    const float inRange = std::clamp(asked, 0.0f, MaxOffset());
    const float offset = inRange + Stretched(asked - inRange);
    const float speed = std::clamp((offset - offset_) / Time::kTick, -kMaxSpeed, kMaxSpeed);
    // Evens out jerky moves: from rest, two moves at 1000 give 500, then 750.
    velocity_ = Lerp(velocity_, speed, kNewSpeedShare);
    MoveTo(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

std::vector<float> PageView::PageOffsets() const {
    std::vector<float> offsets;
    if (!content) return offsets;
    // Page numbers count active children only, so switching one off renumbers those after it.
    for (const GameObject* page : content->Owner().Children()) {
        if (page->IsActive()) offsets.push_back(OffsetOf(*page));
    }
    return offsets;
}

int PageView::PageCount() const {
    return static_cast<int>(PageOffsets().size());
}

void PageView::GoToPage(int page, bool animate) {
    MoveTo(Offset());  // Anchors the content, in case this comes before the view's first tick.
    const std::vector<float> offsets = PageOffsets();
    if (offsets.empty()) return;
    page = std::clamp(page, 0, static_cast<int>(offsets.size()) - 1);
    animate ? GlideTo(offsets[page]) : SetOffset(offsets[page]);
    if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void PageView::OnEnable() {
    GoToPage(page_, false);
}

void PageView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const std::vector<float> offsets = PageOffsets();
    const auto nearest =
        std::ranges::min_element(offsets, {}, [this](float offset) { return std::abs(offset - Offset()); });
    int page = static_cast<int>(nearest - offsets.begin());
    // A flick turns the page only if the drag has not already brought another one nearest.
    // GoToPage clamps a step past either end; it also zeroes the velocity, so that is read first.
    if (page == page_ && std::abs(Velocity()) > kFlingSpeed) page += Velocity() > 0 ? 1 : -1;
    GoToPage(page);
}

}  // namespace brawn
