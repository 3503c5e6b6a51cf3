/*
 * Carries one swing of the strength tester from the paid video to the coins. The player runs to
 * his mark and the meter appears, and then the show waits until a tap on the meter sets
 * `multipliyer` and calls `PlayActionAnimation`. From there timers and tween callbacks lead
 * through the hit, the climb, the fall with its payout and the walk off.
 */
#include "sandbox/side_shows/hammer_bonus.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "meta/header/default_header_menu.h"
#include "meta/home/default_main_menu.h"

namespace brawn {
namespace {

// The meter prints 100 times the multiplier by itself, so its labels must change along with this.
constexpr int kCoinsPerStep = 100;
/// At rest, and then for each multiplier.
constexpr float kPuckHeights[]{0.38f, 0.749f, 1.05f, 1.33f, 1.565f, 1.87f};
// From the trigger of the swing to the moment the hammer lands on the pad.
constexpr float kSwingSeconds = 0.55f;
// Must outlast the longest climb, which takes 1 second, because `GetBonus` then moves the same
// puck down.
constexpr float kClimbAndHangSeconds = 1.25f;

// Until the tutorial has been played, the button is left as it is.
void ShowSettingsButton(bool shown) {
    if (DefaultHeaderMenu::instance && GameConstants::GetPref(kTutorialPlayedKey) != 0)
        DefaultHeaderMenu::instance->settingsBtn->SetActive(shown);
}

}  // namespace

void PluginCallbackManager::BonusHammer() {
    Pay(&HammerBonus::GteReadyForBonus, "RA_HammerBonus");
}

void HammerBonus::Awake() {
    Destroy(std::exchange(Instance, *this));
}

void HammerBonus::GteReadyForBonus() {
    BeginShow();
    ShowSettingsButton(false);
    RunTo(*TargetPosition, 0.3f, [this] { StartHammer(); });
}

void HammerBonus::StartHammer() {
    Vexa::player->SetRotation(TargetPosition->Rotation());
    Vexa::player->Get<Animator>()->SetController(HammerController);
    inHand_ = Instantiate(heldHammer, &Vexa::player->Require("RightHand"));
    // Each show sets the opening pose afresh, as `ButtonHit` leaves the camera zoomed in.
    HammerCamera->SetLocalPosition(CameraTransform->LocalPosition());
    HammerCamera->SetLocalRotation(CameraTransform->LocalRotation());
    CutTo(*HammerCamera, true);
    DefaultMainMenu::instance->BonusMeter->SetActive(true);
}

void HammerBonus::PlayActionAnimation() {
    Vexa::player->Get<Animator>()->SetTrigger("Action");
    Vexa::PlaySound({"sounds/grunt.wav"});
    Invoke(&HammerBonus::ButtonHit, kSwingSeconds);
}

void HammerBonus::ButtonHit() {
    Vexa::PlaySound({"sounds/hammer_strike.wav"});
    effects::PlayAt(effects::HitSpark(), pad->Position(), 1.3f);
    effects::PlayAt(effects::DustPuff(), pad->Position());
    Tween::Move(*HammerCamera, PositionZoomin->Position(), 0.7f);
    Tween::Rotate(*HammerCamera, PositionZoomin->Rotation(), 0.6f);

    const bool isBest = multipliyer == kBestMultiplier;
    // The multiplier is the index, since entry 0 is the puck at rest: a 3 climbs to 1.33 in 0.75
    // seconds, and a 5 to 1.87 in 1 second. Values outside 1 to 5 have no height here.
    const Tween climb = Tween::LocalMoveAxis(*Hammer, 1, kPuckHeights[multipliyer], isBest ? 1 : 0.75f);
    if (isBest) climb.SetOwner(*this).OnComplete([this] { RingBell(); });
    Invoke(&HammerBonus::GetBonus, kClimbAndHangSeconds);
}

void HammerBonus::RingBell() {
    Vexa::PlaySound({"sounds/hammer_bell.wav"});
    Vexa::PlayCheer();
    effects::PlayAt(effects::HitSpark(), bell->Position(), 1.3f);
    effects::PlayAt(effects::Confetti(), pad->Position());
}

void HammerBonus::GetBonus() {
    effects::PlayAt(effects::CoinBurst(), Hammer->Position());
    Tween::LocalMoveAxis(*Hammer, 1, kPuckHeights[0], 1)
        .SetEase(Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([this] {
            // The coins are credited once the puck is back down, so a multiplier of 4 pays 400 at
            // that point and not at the hit.
            const int coins = kCoinsPerStep * multipliyer;
            Vexa::ShowAlertMessage("+" + std::to_string(coins) + " Cash");
            GameConstants::UpdateCoins(coins);
            if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
            Vexa::PlayCoinSound();
            WalkOutBonus();
        });
}

void HammerBonus::WalkOutBonus() {
    // He puts the hammer down as the camera cuts away, rather than losing it on the pad.
    Destroy(inHand_);
    CutTo(*HammerCamera, false);
    Vexa::player->Get<CharacterSandboxMovement>()->ReattachAnimator();
    RunTo(*ExitPosition, 1, [this] {
        EndShow();
        ShowSettingsButton(true);
    });
}

}  // namespace brawn
