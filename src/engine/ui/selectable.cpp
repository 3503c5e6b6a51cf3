/*
 * Turns pointer events into presses, releases, refusals and clicks, for buttons, held keys and
 * toggles alike. Landing decides whether a press counts; a later click relies on that decision and
 * checks the control once more before OnClick runs. Enabled controls sit in one shared list, which
 * the search for a way-back button walks.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace brawn {
namespace {

ActiveList<Selectable>& selectables = PerRun<ActiveList<Selectable>>();

}  // namespace

// An unasked group hands HasRestedSince its own arrival time, any other a moment kRestSeconds
// earlier. While settling is set, the group is arriving whatever the finger did.
bool CanvasGroup::IsArriving() const {
    const double restFrom = unasked ? arrivedAt : arrivedAt - EventSystem::kRestSeconds;
    return settling || !EventSystem::HasRestedSince(restFrom);
}

// A copy, so controls may be enabled or disabled while the caller walks it. The pointers own
// nothing.
std::vector<Selectable*> Selectable::All() {
    std::vector<Selectable*> all;
    selectables.ForEach([&](Selectable& control) { all.push_back(&control); });
    return all;
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    // Lets go first, so that listeners hear the release before the change.
    if (!interactable) Release();
    onInteractableChanged.Raise(interactable);
}

// One enabled group that is switched off, on this object or anywhere above, outweighs the
// control's own switch.
bool Selectable::IsInteractable() const {
    for (const GameObject* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable_;
}

const std::string& Selectable::Name() const {
    return operation_.empty() ? Owner().name : operation_;
}

void Selectable::NameAfter(std::string operation) {
    if (operation_.empty()) operation_ = std::move(operation);
}

void Selectable::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick();
}

bool Selectable::IsSettled() const {
    for (const GameObject* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->IsArriving()) return false;
    }
    return true;
}

void Selectable::OnEnable() {
    selectables.Add(*this);
}

void Selectable::OnDisable() {
    selectables.Remove(*this);
    Release();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Cleared before the early return, or a press swallowed while unsettled could still click on
    // the strength of the one before.
    armed_ = false;
    if (!IsSettled()) return;
    armed_ = IsInteractable();
    if (!armed_) return onRefused.Raise();
    pressed_ = true;
    EventSystem::SetSelected(Owner());
    onPressed.Raise();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    Release();
}

void Selectable::OnPointerClick(const PointerEvent&) {
    // A control that became interactable under the finger does not click. `armed_` is separate
    // from `pressed_`, which Release may have cleared by now.
    if (armed_) Click();
}

// Lifting, disabling and switching off all end here, and the exchange lets only the first of them
// raise the event.
void Selectable::Release() {
    if (std::exchange(pressed_, false)) onReleased.Raise();
}

Button& Button::AddListener(std::string operation, std::function<void()> call) {
    NameAfter(std::move(operation));
    listeners_.Subscribe(*this, std::move(call));
    return *this;
}

Button* Button::ShownWayBack() {
    Button* found = nullptr;
    selectables.ForEach([&found](Selectable& control) {
        auto* button = dynamic_cast<Button*>(&control);
        if (found || !button || !button->wayBack || !button->IsInteractable() || !button->IsSettled()) return;
        // Only the centre is tested: a button counts as covered when a touch there would go to
        // something else.
        GameObject* hit = EventSystem::HitTest(ScreenRectOf(button->Owner()).Center());
        if (EventSystem::ReceiverOf(hit) == &button->Owner()) found = button;
    });
    return found;
}

void Button::RemoveAllListeners() {
    listeners_.Clear();
    ForgetName();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (clickOnPress && IsPressed()) Click();
}

void Button::OnPointerClick(const PointerEvent& event) {
    // The click was already made on landing; passing this on would make a second.
    if (!clickOnPress) Selectable::OnPointerClick(event);
}

void Button::OnClick() {
    onClicked.Raise();
    listeners_.Raise();
}

KeyButton::KeyButton(std::string operation, Key key) : key_(key) {
    NameAfter(std::move(operation));
}

void KeyButton::Awake() {
    // Disabling the button in mid-press raises onReleased too, so the key does not stay down.
    onPressed.Subscribe(*this, [this] { Input::PushKey(key_, true); });
    onReleased.Subscribe(*this, [this] { Input::PushKey(key_, false); });
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Raises onShown, so the look is up to date before the listeners run.
    SetOnWithoutNotify(on);
    listeners_.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    if (std::exchange(on_, on) != on) onShown.Raise(on);
}

Toggle& Toggle::AddListener(std::string operation, std::function<void(bool)> call) {
    NameAfter(std::move(operation));
    listeners_.Subscribe(*this, std::move(call));
    return *this;
}

}  // namespace brawn
