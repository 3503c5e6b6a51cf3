/*
 * Gives each coin its own tween sequence: all burst out together, wait in turn, then fly to the
 * goal. Both ends are measured once, at the call, so coins do not follow an element that moves
 * later. A coin reports its landing and destroys itself when its sequence completes.
 */
#include "framework/widgets/flying_coins.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/widgets.h"

namespace brawn {
namespace {

constexpr float kBurstSeconds = 0.4f;
constexpr float kFlightSeconds = 0.45f;
/// Between one coin's leaving and the next one's.
constexpr float kGapSeconds = 0.04f;
constexpr int kCoinsPerChink = 3;

// Goes by way of the screen, so the two elements need not share a parent with the coins.
Vec3 CentreIn(const GameObject& layer, const GameObject& element) {
    return {ScreenToLocal(layer, ScreenRectOf(element).Center()), 0};
}

}  // namespace

void FlyCoins(GameObject& layer, const GameObject& from, const GameObject& to, int count,
              std::function<void(float)> onLanded) {
    const Vec3 start = CentreIn(layer, from);
    const Vec3 goal = CentreIn(layer, to);
    for (int i = 0; i < count; ++i) {
        GameObject& coin = kit::Icon(layer, kit::Sized(Random::Range(76.0f, 116.0f)), "coin").Owner();
        coin.SetLocalPosition(start).SetLocalScale(0);
        const Quat heading = Euler(0, 0, Random::Range(0.0f, 360.0f));
        const Vec3 scattered = start + heading * Vec3{Random::Range(90.0f, 270.0f), 0, 0};
        Tween::Sequence(coin)
            .Append(Tween::LocalMove(coin, scattered, kBurstSeconds).SetEase(Ease::OutCubic))
            .Join(Tween::Scale(coin, 1, kBurstSeconds).SetEase(Ease::OutBack))
            .AppendInterval(kGapSeconds * i)
            .Append(Tween::LocalMove(coin, goal, kFlightSeconds).SetEase(Ease::InBack))
            .SetUnscaled()
            .OnComplete([&coin, onLanded, i, count] {
                if (i % kCoinsPerChink == 0) Vexa::PlayCoinSound();
                // With 8 coins the shares run 0.125, 0.25 and so on up to 1. A `count` of 0 never
                // calls `onLanded`.
                onLanded(static_cast<float>(i + 1) / count);
                Destroy(coin);
            });
    }
}

}  // namespace brawn
