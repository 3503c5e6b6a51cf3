#pragma once

// Every control takes the finger in at least `kMinTouchSize` each way, however small it is drawn. It dips,
// sounds, and after `SetInteractable(false)` greys and shakes its head.

#include "framework/ui_kit/operation.h"
#include "framework/ui_kit/widgets.h"

namespace brawn {
class Slider;
class Toggle;
}  // namespace brawn

namespace brawn::kit {

enum class Feedback { Pressed, Refused };
/// How controls are heard. The game sets it once a run; until then they are silent.
void SetFeedbackSound(std::function<void(Feedback)> play);

/// A button with no look: put a card, or anything else, on its `face`.
ButtonParts Pressable(GameObject& parent, const Place& place, Operation<> operation);

/// The usual button; 520 x 150. `palette::kGo` confirms, `kPlayer` is neutral and `kDanger` leaves.
ButtonParts Pill(GameObject& parent, const Place& place, Color color, std::string text, Operation<> operation,
                 std::string_view icon = {});
/// For whatever costs a video.
ButtonParts VideoPill(GameObject& parent, const Place& place, std::string text, Operation<> operation);
/// For whatever costs coins.
ButtonParts PricePill(GameObject& parent, const Place& place, std::string price, Operation<> operation);
/// Words alone, for the "No thanks" under an offer; 440 wide.
ButtonParts TextButton(GameObject& parent, const Place& place, std::string text, Operation<> operation);

/// A rounded square, 160 a side, with the caption across its foot. `Badge(*parts.face)` flags it.
ButtonParts IconButton(GameObject& parent, const Place& place, Color color, std::string_view icon,
                       Operation<> operation, std::string caption = {});
/// A disc, 130 across: close, back, pause, and at twice that the fight's pad.
ButtonParts RoundButton(GameObject& parent, const Place& place, Color color, std::string_view icon,
                        Operation<> operation);

/// Makes it the way back from what is on screen, which the phone's back button presses too.
ButtonParts WayBack(ButtonParts parts);

/// A sliding on and off switch; 210 x 96.
Toggle& Switch(GameObject& parent, const Place& place, bool on, Operation<bool> operation);
/// From 0 to 1; 520 wide.
Slider& SliderBar(GameObject& parent, const Place& place, float value, Operation<float> operation);

}  // namespace brawn::kit
