/*
 * Builds the controls that take the finger, each as a target with a visible face inside it. The
 * buttons all go through `Pressable`, and the others dress its face; `Switch` and `SliderBar`
 * start from `AddShell` themselves. `AddFeel` then links presses, releases and refusals to
 * movement and, through the shared `playFeedback`, to sound. Builders fill in open sizes before
 * making the shell, and measure the finished face to scale what they draw on it.
 */
#include "framework/ui_kit/controls.h"

#include "engine/core/per_run.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui_kit/skin.h"

namespace brawn::kit {
namespace {

constexpr float kDipScale = 0.92f;
constexpr float kSpringSeconds = 0.22f;
constexpr float kSlideSeconds = 0.14f;

auto& playFeedback = PerRun<std::function<void(Feedback)>>();

void Play(Feedback feedback) {
    // Calling an empty `std::function` throws, so without a sound set this does nothing.
    if (playFeedback) playFeedback(feedback);
}

/// The element that takes the finger, and in it the one that is seen, which may be smaller.
struct Shell {
    GameObject& target;
    GameObject& face;
};

// Splits a place into a target of at least `kMinTouchSize` and a face that keeps the size asked
// for. At 440 x 80 the target is 440 x 130, and the face stretches over it with -50 added to its
// height, which leaves 80. Open lengths must be filled in beforehand: a 0 would give a target of
// 130 and a face of nothing.
Shell AddShell(GameObject& parent, const Place& place, const std::string& name) {
    Place target = place;
    Place face = Stretch();
    for (const int axis : {0, 1}) {
        // A stretching length depends on the parent, so no minimum is applied, and the face fills
        // the target along that axis.
        if (place.Stretches(axis)) continue;
        target.size[axis] = std::max(place.size[axis], kMinTouchSize);
        face.size[axis] = place.size[axis] - target.size[axis];
    }
    GameObject& element = Group(parent, target, name.empty() ? "Control" : name);
    return {element, Group(element, face, "Face")};
}

// Only `face` moves, so the target stays under the finger and is free to pulse or pop.
void AddFeel(Selectable& control, GameObject& face) {
    // The dip is immediate. Tweens still running on the face are killed first, or the spring of an
    // earlier release would go on scaling it back up under the finger.
    control.onPressed.Subscribe(face, [&face] {
        Tween::KillAll(face);
        face.SetLocalScale(kDipScale);
        Play(Feedback::Pressed);
    });
    // Unscaled, so that the face also springs back while the game is paused.
    control.onReleased.Subscribe(
        face, [&face] { Tween::Scale(face, 1, kSpringSeconds).SetEase(Ease::OutBack).SetUnscaled(); });
    control.onRefused.Subscribe(face, [&face] {
        Tween::PunchRotation(face, {0, 0, 5}, 0.3f).SetUnscaled();
        Play(Feedback::Refused);
    });
}

ButtonParts SkinnedIconButton(GameObject& parent, const Place& place, float usualSide, const Skin& skin,
                              Color color, Operation<> operation) {
    // A width that is open, or that stretches between margins, is not above 0, so the usual side
    // stands in. With only a width given, `OrSize` below makes the button square.
    const float side = place.size.x > 0 ? place.size.x : usualSide;
    ButtonParts parts = Pressable(parent, place.OrSize(Vec2{side}), std::move(operation));
    // The border scales with the button, but only up to 1.2: a disc of 260 has a ratio of 2 and
    // gets 1.2, while one of 116 gets 0.89.
    parts.base = Dress(*parts.face, skin, color, std::min(side / usualSide, 1.2f));
    return parts;
}

}  // namespace

void SetFeedbackSound(std::function<void(Feedback)> play) {
    playFeedback = std::move(play);
}

ButtonParts Pressable(GameObject& parent, const Place& place, Operation<> operation) {
    // The name is read here, before the operation is moved from below. Builders with a usual size
    // of their own have already filled in the place, so 300 x 400 applies only to direct callers.
    const Shell shell = AddShell(parent, place.OrSize({300, 400}), operation.name);
    ButtonParts parts;
    parts.root = shell.target;
    parts.face = shell.face;
    parts.button = shell.target.Add<Button>();
    AddFeel(*parts.button, shell.face);
    if (operation.call) parts.button->AddListener(std::move(operation.name), std::move(operation.call));
    return parts;
}

ButtonParts Pill(GameObject& parent, const Place& place, Color color, std::string text, Operation<> operation,
                 std::string_view icon) {
    ButtonParts parts = Pressable(parent, place.OrSize({520, 150}), std::move(operation));
    // Measured on the face, because the place of a stretched pill does not hold its real height.
    // At 96 high the scale is 0.67, which gives text of 40 and side margins of 20. The deeper
    // bottom margin lifts the line above the middle.
    const float scale = LocalRectOf(*parts.face).Size().y / kPillSkin.height;
    parts.base = Dress(*parts.face, kPillSkin, color, scale);
    const PlateParts line = IconLabel(*parts.face, Stretch({30 * scale, 4 * scale, 30 * scale, 24 * scale}),
                                      icon, std::move(text), kLabel.Sized(60 * scale));
    parts.label = line.label;
    parts.icon = line.icon;
    return parts;
}

ButtonParts VideoPill(GameObject& parent, const Place& place, std::string text, Operation<> operation) {
    return Pill(parent, place, palette::kVideo, std::move(text), std::move(operation), "video");
}

ButtonParts PricePill(GameObject& parent, const Place& place, std::string price, Operation<> operation) {
    return Pill(parent, place, palette::kGo, std::move(price), std::move(operation), "coin");
}

ButtonParts TextButton(GameObject& parent, const Place& place, std::string text, Operation<> operation) {
    ButtonParts parts = Pressable(parent, place.OrSize({440, 80}), std::move(operation));
    parts.label = Label(*parts.face, Stretch(), std::move(text), kLabel.Sized(48));
    return parts;
}

ButtonParts IconButton(GameObject& parent, const Place& place, Color color, std::string_view icon,
                       Operation<> operation, std::string caption) {
    ButtonParts parts = SkinnedIconButton(parent, place, 160, kSquareSkin, color, std::move(operation));
    const Vec2 size = LocalRectOf(*parts.face).Size();
    const float side = std::min(size.x, size.y);

    parts.icon = Icon(*parts.face, Center(0, side * 0.08f, side * 0.66f), icon);
    if (!caption.empty()) {
        // The negative margin lets the caption run 16 past the face on each side. On a face of 160
        // its text size is 38.4.
        parts.label = Label(*parts.face, Across(Anchor::kBottom, side * 0.07f, 0, -16), std::move(caption),
                            kCaption.Sized(side * 0.24f));
    }
    return parts;
}

ButtonParts RoundButton(GameObject& parent, const Place& place, Color color, std::string_view icon,
                        Operation<> operation) {
    ButtonParts parts = SkinnedIconButton(parent, place, 130, kDiscSkin, color, std::move(operation));
    const float side = LocalRectOf(*parts.face).Size().x;
    parts.icon = Icon(*parts.face, Center(0, side * 0.02f, side * 0.62f), icon);
    return parts;
}

ButtonParts WayBack(ButtonParts parts) {
    // The parts refer to the button rather than hold it, so the flag lands on the real one and the
    // call can wrap any builder here.
    parts.button->wayBack = true;
    return parts;
}

Toggle& Switch(GameObject& parent, const Place& place, bool on, Operation<bool> operation) {
    const Shell shell = AddShell(parent, place.OrSize({210, 96}), operation.name);
    const Vec2 size = LocalRectOf(shell.face).Size();
    const MeterParts track = Bar(shell.face, Stretch());
    GameObject& knob = Group(shell.face, Sized(size.y * 1.15f, size.y * 1.15f), "Knob");
    Dress(knob, kDiscSkin, kWhite);

    // At 210 x 96 the knob travels 57 either way, which puts its centre 48, half the height, from
    // the end of the track.
    const float travel = (size.x - size.y) / 2;
    // The first state is set directly, so a switch that starts on does not slide there when it
    // appears.
    track.fill->SetEnabled(on);
    knob.SetLocalPosition({on ? travel : -travel, 0, 0});

    Toggle& toggle = shell.target.Add<Toggle>(on);
    AddFeel(toggle, shell.face);
    toggle.onShown.Subscribe(knob, [&knob, fill = track.fill, travel](bool shown) {
        fill->SetEnabled(shown);
        // A quick second tap must stop the slide under way, or two tweens would pull the knob in
        // opposite directions.
        Tween::KillAll(knob);
        Tween::LocalMoveAxis(knob, 0, shown ? travel : -travel, kSlideSeconds).SetUnscaled();
    });
    if (operation.call) toggle.AddListener(std::move(operation.name), std::move(operation.call));
    return toggle;
}

Slider& SliderBar(GameObject& parent, const Place& place, float value, Operation<float> operation) {
    constexpr float kKnobSide = 100;
    const Shell shell = AddShell(parent, place.OrSize({520, 56}), operation.name);
    const MeterParts track = Bar(shell.face, Stretch(), palette::kPlayer);
    // The knob's parent is inset by a third of the knob at each end, so a bar of 520 has a rail of
    // about 453.
    GameObject& rail = Group(shell.face, Stretch({kKnobSide / 3, 0, kKnobSide / 3, 0}), "Rail");
    GameObject& knob = Group(rail, Sized(kKnobSide, kKnobSide), "Knob");
    Dress(knob, kDiscSkin, palette::kCoin);

    Slider& slider = shell.target.Add<Slider>();
    slider.fill = track.fill;
    slider.handle = knob.Get<RectTransform>();
    // Set before the listener is added and without notifying, so building the bar does not report
    // a change.
    slider.SetValueWithoutNotify(value);
    // The knob dips here, not the whole bar.
    AddFeel(slider, knob);
    if (operation.call) slider.AddListener(std::move(operation.name), std::move(operation.call));
    return slider;
}

}  // namespace brawn::kit
