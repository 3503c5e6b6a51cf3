#include "framework/widgets/needle_gauge.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

/// There and back, at speed 1.
constexpr float kSwingSeconds = 2;
constexpr Vec2 kSize{640, 440};
/// From the middle of the dial down to its pin.
constexpr float kPinDrop = 140;
constexpr float kNeedleLength = 290;

/// At an even pace, so that the centre is no harder to catch than any other place.
PropertyClip PowerBarAnim3D() {
    const Vec3 side{0, 0, NeedleGauge::kSwing};
    return PropertyClip{}
        .Rotation("Needle", {{0, side}, {kSwingSeconds / 2, -side}, {kSwingSeconds, side}})
        .Event(kSwingSeconds * 0.25f, NeedleGauge::kCentreEvent)
        .Event(kSwingSeconds * 0.75f, NeedleGauge::kCentreEvent)
        .Loop();
}

}  // namespace

int NeedleGauge::PowerAt(float degrees, int min, int max) {
    const float off = std::min(std::abs(std::remainder(degrees, 360.0f)), kSwing);
    return max - (max - min) * static_cast<int>(off / kSwing * 100) / 100;
}

float NeedleGauge::Angle() const {
    const Vec3 pointing = needle->LocalRotation() * kUp;
    return glm::degrees(std::atan2(-pointing.x, pointing.y));
}

int NeedleGauge::Read(int min, int max) {
    const int power = PowerAt(Angle(), min, max);
    Show(power);
    return power;
}

void NeedleGauge::Show(int power) {
    PowerText->text = std::to_string(power);
}

void NeedleGauge::SpeedUp(float swingsPerSecond) {
    // Any faster, and a swing would take less than four ticks: the needle would only flicker.
    constexpr float kFastest = kSwingSeconds * 15;
    animation->speed = std::clamp(animation->speed + swingsPerSecond * kSwingSeconds, 0.0f, kFastest);
}

void NeedleGauge::Play() {
    animation->Play();
}

void NeedleGauge::Stop() {
    animation->Stop();
}

void NeedleGauge::StopAtCentre() {
    Stop();
    needle->SetLocalRotation(Euler(0, 0, 0));
}

void NeedleGauge::Resume() {
    animation->Resume();
}

bool NeedleGauge::IsSwinging() const {
    return animation->IsPlaying();
}

NeedleGauge& AddNeedleGauge(GameObject& parent, const kit::Place& place) {
    using namespace kit;
    GameObject& root = Group(parent, place.OrSize(kSize), "PowerBar");
    NeedleGauge& gauge = root.Add<NeedleGauge>();
    // On the root itself, to lie behind the needle and leave it the first child.
    Image& dial = root.Add<Image>();
    dial.sprite = ShapeSprite("power_dial");
    dial.raycastTarget = false;

    gauge.needle = Group(root, Center(0, -kPinDrop, 1, 1), "Needle");
    Picture(*gauge.needle, Center(0, kNeedleLength / 2, 80, 300), ShapeSprite("power_needle"));
    gauge.tip = Group(*gauge.needle, Center(0, kNeedleLength, 1, 1), "Tip");
    gauge.sweetSpot = Group(root, Center(0, kNeedleLength - kPinDrop, 1, 1), "SweetSpot");
    GameObject& hub = Picture(root, Center(0, -kPinDrop, 160, 160), ShapeSprite("power_hub")).Owner();
    gauge.PowerText = Label(hub, Center(0, 0, 104, 100), "", kNumber);
    gauge.animation = root.Add<Animation>(PowerBarAnim3D());
    return gauge;
}

}  // namespace brawn
