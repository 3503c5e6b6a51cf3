#include "meta/challenges/default_drone.h"

#include <charconv>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/fight/camera_script.h"
#include "framework/hub/vexa.h"
#include "framework/palette.h"
#include "framework/ui_kit/style.h"
#include "meta/challenges/challenge_list.h"

namespace brawn {
namespace {

/// Of the way to its spot that it covers in a second: it lags a little behind a moving camera.
constexpr float kFollowRate = 2;
constexpr float kRotorTurnsPerSecond = 9;
constexpr float kBobHeight = 0.09f;
constexpr float kBobsPerSecond = 0.8f;
constexpr const char* kArrivalSound = "sounds/swing_light.wav";

/// The text, and the number at its end if it has one.
std::pair<std::string_view, std::optional<int>> SplitCount(std::string_view text) {
    const std::size_t space = text.rfind(' ');
    if (space == std::string_view::npos) return {text, std::nullopt};
    const std::string_view tail = text.substr(space + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    if (error != std::errc{} || end != tail.data() + tail.size()) return {text, std::nullopt};
    return {text.substr(0, space), number};
}

bool IsCounted(ChallangesType type) {
    return type == ChallangesType::Jumps || type == ChallangesType::Kicks || type == ChallangesType::Punches;
}

}  // namespace

void DefaultDrone::UpdateMessage(int index, std::string_view text, bool status) {
    Drone::UpdateMessage(index, text, status);
    if (index < 0 || index >= std::ssize(challangesUI)) return;
    const ChallangesUI& line = challangesUI[index];
    const auto [words, number] = SplitCount(text);
    line.row->SetActive(true);
    const bool done = status && line.counted;
    // A goal met chimes once; the fight calls it out as well.
    if (done && !line.mark->Owner().IsActive()) Vexa::PlayCoinSound();
    line.message->text = std::string{words};
    if (number) line.count->text = std::to_string(*number);
    const Color color = status ? palette::kGo : palette::kDanger;
    line.message->color = line.count->color = color;
    line.count->Owner().SetActive(!done);
    line.mark->Owner().SetActive(done);
}

void DefaultDrone::DisableUI() {
    for (const ChallangesUI& line : challangesUI) line.row->SetActive(false);
}

void DefaultDrone::EnableUI(int index) {
    Drone::EnableUI(index);
    if (index < 0 || index >= std::ssize(challangesUI)) return;
    ChallangesUI& line = challangesUI[index];
    line.row->SetActive(true);
    if (index >= std::ssize(Vexa::challangeType)) return;
    // The fight only reports a count once it changes; until then the drone shows the whole goal.
    const ChallangeInfo& condition = Vexa::challangeType[index];
    line.icon->sprite = kit::IconSprite(ChallengeIcon(condition.challangeType));
    line.counted = IsCounted(condition.challangeType);
    line.count->text = line.counted ? std::to_string(condition.challangeCondition) : "";
}

Camera* DefaultDrone::FindCamera() {
    // The HUD, and with it the drone, may come before the fight's own camera.
    Camera* lens = Vexa::cameraScript ? Vexa::cameraScript->Owner().Get<Camera>() : Camera::Main();
    camera = lens ? &lens->Owner() : nullptr;
    return lens;
}

Vec3 DefaultDrone::PointInPicture(const Camera& lens, Vec2 share) {
    const Camera::Ray ray = lens.ScreenToRay(share * lens.PixelSize());
    return ray.origin + ray.direction * kDistance;
}

void DefaultDrone::FixedUpdate() {
    const Camera* lens = FindCamera();
    if (!lens) return;
    // It eases toward its spot in the camera's own space: followed in the world it would trail a panning
    // camera out of the picture, and its conditions with it.
    const GameObject& eye = lens->Owner();
    const Vec3 perch = eye.InverseTransformPoint(PointInPicture(*lens, kPerch));
    if (!std::exchange(placed_, true)) {
        local_ = eye.InverseTransformPoint(PointInPicture(*lens, kEntrance));
        Vexa::PlaySound(AudioClip{kArrivalSound});
    }
    local_ += (perch - local_) * std::clamp(kFollowRate * Time::DeltaTime(), 0.0f, 1.0f);
    Owner().SetPosition(eye.TransformPoint(local_));
    Owner().LookAt(eye.Position());
}

void DefaultDrone::Update() {
    spin_ += Time::DeltaTime();
    const float turn = std::fmod(360 * kRotorTurnsPerSecond * spin_, 360.0f);
    for (std::size_t i = 0; i < rotors.size(); ++i) {
        if (rotors[i]) rotors[i]->SetLocalRotation(Euler(0, i % 2 == 0 ? turn : -turn, 0));
    }
    if (GameObject* model = Owner().ChildCount() > 0 ? &Owner().Child(0) : nullptr) {
        model->SetLocalPosition({0, kBobHeight * std::sin(2 * kPi * kBobsPerSecond * spin_), 0});
    }
}

}  // namespace brawn
