/*
 * Runs the prize wheel's screen from payment to payout. A spin is paid for with the free spin,
 * coins or a video, and all three ways lead to SpinFunctionality, which draws and stores the prize
 * before the wheel moves. A tween then turns the wheel to an angle inside that prize's sector, and
 * DistributeReward pays the prize and shows the result. While `turning_` is set, neither a second
 * spin nor the way back is open. LateUpdate works out the countdown and the buttons from the
 * stored time of the last free spin, so the screen keeps no timer of its own.
 */
#include "meta/wheel/spinning_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/flying_coins.h"
#include "meta/wheel/wheel_rim.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

using namespace WheelRules;
using GameAnalyticsManager::SpinningWheelAnalytics;

namespace {

constexpr const char* kFirstSpinKey = "FirstSpin";
constexpr float kFirstResetDelay = 0.2f;
constexpr int kMinSeconds = 5, kMaxSeconds = 9;
constexpr int kMinTurns = 10, kMaxTurns = 14;
constexpr float kLastPitch = 0.8f;
// Prizes of 50, 100 and 200 coins send 5, 10 and 20 flying. A prize below this number would send
// none.
constexpr int kCoinsPerFlyingCoin = 10;

const char* KindOf(const Prize& prize) {
    switch (prize.type) {
        case RewardType::Coins: return "coins";
        case RewardType::Retry: return "retry";
        case RewardType::Nothing: return "nothing";
    }
    return "";
}

}  // namespace

void PluginCallbackManager::FreeSpin() {
    if (Armed<SpinningWheel>()) SpinningWheelAnalytics(SpinningWheelStates::Spin_WatchAd);
    Pay(&SpinningWheel::SpinFunctionality);
}

const char* SpinningWheel::IconOf(const Prize& prize) {
    if (prize.type == RewardType::Retry) return "wheel";
    if (prize.type == RewardType::Nothing) return "emoji_crying";
    return prize.coins >= 200 ? "chest" : prize.coins >= 100 ? "coin_pile" : "coin";
}

void SpinningWheel::OnShow() {
    audioSource_ = Owner().Get<AudioSource>();
    MainMenuItems::OnShow();
    GameConstants::InactiveinSandbox = false;
    GameConstants::ArrowOn = false;
    // The town waits behind the wheel, with the player where he stood.
    Vexa::FreezePlayer();
    if (Vexa::headerMenu) Vexa::headerMenu->HideIncomeMessage();
    // Its settings button would be a way out in the middle of a spin.
    Vexa::HideHeader();
    purse->text = GameConstants::GetCoins();
    Vexa::PlayPanelChangeSound();

    dialogueBox->SetActive(false);
    dayCheck();
    ShowState();
    if (Prefs::GetInt(kFirstSpinKey) == 0) Invoke(&SpinningWheel::FirstReset, kFirstResetDelay);
}

void SpinningWheel::OnHide() {
    Vexa::ShowHeader();
    Vexa::ReleasePlayer();
}

void SpinningWheel::OnBackBtn() {
    if (turning_) return;
    // The first press closes an open result, and the next one leaves the screen.
    dialogueBox->IsActive() ? CloseDialogueBox() : GoToMainMenuScreen();
}

void SpinningWheel::FirstReset() {
    Log::Info("in here");
    // Stored before the check below, so that this happens once even when a spin is already under
    // way.
    Prefs::SetInt(kFirstSpinKey, 1);
    // A quick finger has had the first free spin already.
    if (!turning_) ResetTimer();
}

void SpinningWheel::dayCheck() {
    const DateTime last = LastFreeSpin();
    Log::Info("here: stringnexttime: {} string time: {}", (last + kWaitSeconds).ToString(), last.ToString());
}

void SpinningWheel::ResetTimer() {
    // Puts the last free spin a whole wait into the past, so that SecondsToWait has nothing left
    // to count.
    SetLastFreeSpin(Clock::Now() + -kWaitSeconds);
}

void SpinningWheel::LateUpdate() {
    // A clock that was set back restarts the wait instead of lengthening it.
    if (SecondsToWait() > kWaitSeconds) {
        // With the clock put back an hour right after a spin, 4800 seconds would remain; storing
        // the present time makes that 1200 again.
        SetLastFreeSpin(Clock::Now());
        dayCheck();
    }
    ShowState();
}

void SpinningWheel::ShowState() {
    const double wait = SecondsToWait();
    const bool freeAvailable = wait <= 0;
    for (const Ref<GameObject>& face : freeFaces) face->SetActive(freeAvailable);
    for (const Ref<GameObject>& face : waitingFaces) face->SetActive(!freeAvailable);
    // Fractions are cut off: 1199.6 seconds show as 0:19:59, and the last second of the wait shows
    // as 0:00:00.
    const int seconds = freeAvailable ? 0 : static_cast<int>(wait);
    Timer->text = fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);

    backBtn->SetInteractable(!turning_);
    spinBtn->SetInteractable(!turning_);
    watchAdbtn->SetInteractable(!turning_ && !freeAvailable);
}

void SpinningWheel::ShowCoins() {
    const std::string coins = GameConstants::GetCoins();
    // The exchange stores the new text and returns the old, so the counter jumps only when the
    // balance shown has changed.
    if (std::exchange(purse->text, coins) != coins) Tween::PunchScale(*purseCounter, 0.16f, 0.3f);
}

void SpinningWheel::Spin() {
    // Comes before any payment: SpinFunctionality has the same guard, but by then the free spin or
    // the coins would be spent.
    if (turning_) return;
    if (SecondsToWait() <= 0) {
        // The new wait runs from the start of the spin, not from its end. Paying with coins leaves
        // the stored time alone, so it does not put off the next free spin.
        SetLastFreeSpin(Clock::Now());
        dayCheck();
        SpinningWheelAnalytics(SpinningWheelStates::Spin_Normal);
    } else {
        if (GameConstants::GetIntPref(integerPref::Coins) < kSpinPrice) {
            return Vexa::ShowAlertMessage("Insufficent coins");
        }
        GameConstants::UpdateCoins(-kSpinPrice);
        ShowCoins();
        SpinningWheelAnalytics(SpinningWheelStates::Spin_Coins);
    }
    SpinFunctionality();
}

void SpinningWheel::WatchVideoAdsClicked() {
    counter_.ShowAdFor(PluginCallbackManager::FreeSpin, this);
}

int SpinningWheel::DecideReward() {
    // Has to stay a reference: KeepPrize works out the prize's place from its address in
    // `kPrizes`, which the copy in `prize_` does not have.
    const Prize& drawn = PrizeFor(Random::Range(0, 100));
    prize_ = drawn;
    KeepPrize(drawn);
    return Random::Range(prize_.firstStop, prize_.lastStop + 1);
}

void SpinningWheel::SpinFunctionality() {
    // A second call ends here, before it could draw another prize over the one that is turning.
    if (std::exchange(turning_, true)) return;
    ShowState();
    const float seconds = Random::Range(kMinSeconds, kMaxSeconds + 1);
    const int turns = Random::Range(kMinTurns, kMaxTurns + 1);
    // Whole turns do not change where the wheel rests: a stop of 130 and 10 turns make 3730
    // degrees, which is 130 again, in the sector for 100 coins.
    const float stop = DecideReward() + 360 * turns;

    audioSource_->clip = {"sounds/wheel_spin.wav"};
    audioSource_->volume = Vexa::GetSoundFX() ? Vexa::config.soundfxVolume : 0;
    audioSource_->Play();
    const auto turn = [this, stop](float progress) {
        // Measured from the unturned wheel, not from where the last spin left it, because the
        // stops in `kPrizes` are measured that way too.
        spinningWheel->SetLocalRotation(Euler(0, 0, stop * progress));
        rim->Follow(stop * progress);
        audioSource_->pitch = Lerp(1.0f, kLastPitch, progress);
    };
    Tween::Value(*this, 0, 1, seconds, turn).SetEase(Ease::OutCirc).OnComplete([this] {
        DistributeReward();
    });
}

void SpinningWheel::DistributeReward() {
    audioSource_->Stop();
    audioSource_->pitch = 1;
    turning_ = false;
    // Pays before anything is shown, so that ShowCoins finds the new balance, and ShowState a free
    // spin that was just won.
    GivePrize(prize_);
    switch (prize_.type) {
        case RewardType::Coins:
            ShowResult("You win!", fmt::format("You have got {} coins.", prize_.coins));
            FlyCoins(Owner(), rewardImage->Owner(), *purseCounter, prize_.coins / kCoinsPerFlyingCoin,
                     [this](float) { ShowCoins(); });
            break;
        case RewardType::Retry: ShowResult("Spin again!", "You have got a free spin."); break;
        case RewardType::Nothing: ShowResult("So close!", "Better Luck next time."); break;
    }
    Log::Info("Wheel prize: {} {}", KindOf(prize_), prize_.coins);
    ShowState();
}

void SpinningWheel::ShowResult(const char* title, std::string text) {
    // A free spin counts as a win here, with rays, fanfare and confetti.
    const bool won = prize_.type != RewardType::Nothing;
    rewardTitle->text = title;
    rewardText->text = std::move(text);
    rewardImage->sprite = kit::IconSprite(IconOf(prize_));
    rewardRays->SetActive(won);
    dialogueBox->SetActive(true);
    Vexa::PlaySound({won ? "sounds/victory.wav" : "sounds/defeat.wav"});
    rim->Rest(won);
    if (won) confetti->Burst();
}

void SpinningWheel::CloseDialogueBox() {
    dialogueBox->SetActive(false);
}

}  // namespace brawn
