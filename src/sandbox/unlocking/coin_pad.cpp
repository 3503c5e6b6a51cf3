#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/hub/vexa.h"
#include "framework/palette.h"
#include "framework/world/activity_spot.h"
#include "framework/world/floating_icon.h"
#include "sandbox/unlocking/coin_lock.h"

namespace brawn {
namespace {

/// A frame makes one more payment for each of these spent on the pad: crossing it costs little, and the
/// dearest one is paid in under five seconds.
constexpr int kFramesPerSpeedUp = 20;
constexpr int kFramesPerChink = 5;
constexpr int kFramesPerCoin = 3;

constexpr float kCoinSize = 1.3f;
constexpr float kTossFromHeight = 4;
constexpr float kTossArc = 3.5f;
constexpr float kTossSeconds = 0.5f;

}  // namespace

GameObject& AddCoinPad(GameObject& parent, std::string name, Vec3 position, std::string icon) {
    const ActivitySpot::Look look{std::move(icon), "", palette::kOrange};
    return ActivitySpot::Build(parent, std::move(name), position, look).Owner().Add<CoinPad>().Owner();
}

void CoinPad::OnPlayerEnter(GameObject& player) {
    paying_.Stop();
    paying_ = StartCoroutine(Pay(player));
}

Routine CoinPad::Pay(Ref<GameObject> player) {
    CoinLock& lock = *Owner().GetInParent<CoinLock>();
    for (int frame = 0; player; ++frame) {
        for (int step = 0; step <= frame / kFramesPerSpeedUp; ++step) {
            if (!lock.AddCash() || lock.IsUnlocked()) co_return;
        }
        if (frame % kFramesPerChink == 0) Vexa::PlayCoinSound();
        if (frame % kFramesPerCoin == 0) TossCoin(player->Position() + kUp * kTossFromHeight);
        // Scaled time, so that nothing is paid while the game is paused.
        co_await Seconds(0.001f);
    }
}

void CoinPad::TossCoin(Vec3 from) {
    const Quat bearing = Euler(0, Random::Range(0.0f, 360.0f), 0);
    const Vec3 to = Owner().Position() + bearing * Vec3{0, 0.4f, ActivitySpot::kMatRadius};
    const Ref<GameObject> coin = AddFloatingIcon(Owner(), "coin", kCoinSize).SetPosition(from);
    Tween::Value(*coin, 0, 1, kTossSeconds, [=](float t) {
        coin->SetPosition(Lerp(from, to, t) + kUp * (kTossArc * 4 * t * (1 - t)));
    }).OnComplete([coin] { Destroy(*coin); });
}

}  // namespace brawn
