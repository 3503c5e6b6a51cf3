/*
 * Pays a fixed sum at once and then plays the chest opening, bursting with coins and closing. It
 * uses neither `BeginShow` nor `EndShow`, so the player keeps his freedom throughout.
 */
#include "sandbox/side_shows/treasure_chest.h"

#include "engine/tween/tween.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr int kCoins = 250;
constexpr float kOpenDegrees = 105;
constexpr int kBursts = 3;

}  // namespace

void PluginCallbackManager::GainMoney() {
    Pay(&TreasureChest::GainMoney, "RA_TreasureChest");
}

void TreasureChest::GainMoney() {
    GameConstants::UpdateCoins(kCoins);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    Vexa::PlayRewardButtonSound();

    // The next payment can come while the lid is still moving, so the earlier sequence is dropped
    // before a new one turns the same lid.
    Tween::KillAll(*this);
    Tween::PunchScale(*Lid->Parent(), 0.25f, 0.5f);
    const Tween opening = Tween::Sequence(*this);
    opening.Append(Tween::LocalRotate(*Lid, Euler(kOpenDegrees, 0, 0), 0.25f).SetEase(Ease::OutBack));
    const auto burst = [this] {
        effects::PlayAt(effects::CoinBurst(), Lid->Parent()->Position() + kUp * 3.0f);
        Vexa::PlayCoinSound();
    };
    // The bursts start 0.22 seconds apart once the lid is open, at about 0.25, 0.47 and 0.69
    // seconds.
    for (int i = 0; i < kBursts; ++i) opening.AppendCallback(burst).AppendInterval(0.22f);
    opening.AppendInterval(1).Append(Tween::LocalRotate(*Lid, kNoRotation, 0.3f).SetEase(Ease::InQuad));
}

}  // namespace brawn
