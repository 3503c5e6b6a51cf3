#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer_handler.h"

namespace brawn {

/// A control that can be pressed, selected and switched off. It has no look of its own but the greying.
class Selectable : public PointerHandler {
public:
    /// Only while interactable; every press is followed by one release, however it ends.
    Event<> onPressed;
    Event<> onReleased;
    /// The finger landed on it while it was not interactable.
    Event<> onRefused;
    Event<bool> onInteractableChanged;
    /// Draws everything from its object down in grey after `SetInteractable(false)`.
    bool greyWhenDisabled = true;

    /// The enabled ones, oldest first.
    static std::vector<Selectable*> All();

    void SetInteractable(bool interactable);
    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsGreyedOut() const { return greyWhenDisabled && !interactable_; }
    /// A control that is still arriving on screen (`CanvasGroup::settling`) takes no press: the finger that
    /// landed on it was aimed at whatever stood there before. It stops that press and does nothing with it.
    /// So does one that arrived while the finger was drumming on the screen, until the finger has rested
    /// (`CanvasGroup::IsArriving`).
    bool IsSettled() const;
    bool IsPressed() const { return pressed_; }

    /// The first operation it was given, or else its object's name.
    const std::string& Name() const;
    /// Does what a tap does, if it is active and interactable.
    void Click();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnClick() {}
    void NameAfter(std::string operation);
    void ForgetName() { operation_.clear(); }

private:
    void Release();

    std::string operation_;
    bool interactable_ = true;
    bool pressed_ = false;
    /// It was interactable when the finger landed.
    bool armed_ = false;
};

/// Calls its listeners in the order in which they were added. A listener
/// may destroy the button: at once ends the calls there, at the end of the tick lets the rest run.
class Button final : public Selectable {
public:
    /// Raised ahead of the listeners, for sound and motion; it does not name the button.
    Event<> onClicked;
    /// Calls the listeners as the finger lands, not as it lifts.
    bool clickOnPress = false;
    /// It is the way back from what is on screen, such as a station's back arrow or a duel's pause: the
    /// phone's back button presses it (`ShownWayBack`).
    bool wayBack = false;

    /// A way-back button that a finger could press now, uncovered; null if none is shown.
    static Button* ShownWayBack();

    /// The first operation names the button.
    Button& AddListener(std::string operation, std::function<void()> call);
    /// `AddListener("Claim2X", screen, &WinScreen::Claim2X)`; skipped once the target is gone.
    template <class T, class Base>
    Button& AddListener(std::string operation, T& target, void (Base::*method)()) {
        NameAfter(std::move(operation));
        listeners_.Subscribe(target, method);
        return *this;
    }
    /// The next listener names the button anew.
    void RemoveAllListeners();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnClick() override;

    Event<> listeners_;
};

/// An on-screen button that holds a key down while it is pressed. The key follows one tick behind the finger.
class KeyButton final : public Selectable {
public:
    KeyButton(std::string operation, Key key);
    void Awake() override;

private:
    Key key_;
};

class Toggle final : public Selectable {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    /// After every change, `SetOnWithoutNotify` included: for the look.
    Event<bool> onShown;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    /// The first operation names the toggle.
    Toggle& AddListener(std::string operation, std::function<void(bool)> call);

private:
    void OnClick() override { SetOn(!on_); }

    Event<bool> listeners_;
    bool on_;
};

}  // namespace brawn
