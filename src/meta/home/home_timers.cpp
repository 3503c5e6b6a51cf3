/*
 * Runs two clocks of the home screen: doubled income and the tea break. An ad's reward reaches
 * GiveDoubleIncome through DoubleGameIncome, and the doubleIncome flag then decides in FixedUpdate
 * whether the timer is drawn or reset. The tea break is a coroutine that adds up frame time and
 * opens its page when an ad is ready and the moment suits.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/world/sandbox_manager.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

constexpr int kDoubleIncomeSeconds = 60;
constexpr float kTeaBreakSeconds = 30;
/// A break that had no ad to show is tried again after this long.
constexpr float kTeaBreakRetrySeconds = 5;

}  // namespace

void PluginCallbackManager::DoubleGameIncome() {
    Pay(&DefaultMainMenu::GiveDoubleIncome, "RA_IncomeDoubled");
}

void DefaultMainMenu::ShowAdForDoubleIncome() {
    Counter.ShowAdFor(PluginCallbackManager::DoubleGameIncome, this);
}

void DefaultMainMenu::GiveDoubleIncome() {
    // Without this flag the next FixedUpdate would hide the timer again and zero its count.
    GameConstants::doubleIncome = true;
    if (SandboxManager* sandbox = SandboxManager::Instance()) sandbox->StartIncomeCountdown();
    doubleIncomePopup->SetActive(false);
    IncomeBubble->SetActive(false);
    incomeTimer->SetActive(true);
}

void DefaultMainMenu::FixedUpdate() {
    const Ref<SandboxManager> sandbox = SandboxManager::instance;
    if (!sandbox) return;
    if (!GameConstants::doubleIncome) {
        incomeTimer->SetActive(false);
        sandbox->incomeTimer = 0;
        return;
    }
    // The sandbox counts up: at 45 the ring is at 0.75 and the text reads "15s". The cap keeps a
    // late count from showing negative seconds.
    const int counted = std::min(sandbox->incomeTimer, kDoubleIncomeSeconds);
    incomeFillArea->SetFillAmount(static_cast<float>(counted) / kDoubleIncomeSeconds);
    incomeSecondsLeft->text = std::to_string(kDoubleIncomeSeconds - counted) + "s";
}

// TimeLeft counts up from 0 to Duration, despite its name.
void DefaultMainMenu::ResetTeaBreak() {
    TimeLeft = 0;
    Duration = kTeaBreakSeconds;
    ContinueTeaBreak();
}

// TimeLeft and Duration are kept, so ContinueTeaBreak resumes the same wait.
void DefaultMainMenu::PauseTeaBreak() {
    teaBreakCountdown_.Stop();
}

void DefaultMainMenu::ContinueTeaBreak() {
    // Stopping first keeps two countdowns from both adding to TimeLeft.
    PauseTeaBreak();
    teaBreakCountdown_ = StartCoroutine(TeaBreakCountdown());
}

Routine DefaultMainMenu::TeaBreakCountdown() {
    for (;;) {
        while (TimeLeft < Duration) {
            co_await NextFrame();
            TimeLeft += Time::DeltaTime();
        }
        // A break never cuts into a level-up, nor stops a walk: it waits for the finger to lift.
        if (Ads::IsInterstitialAvailable() && !GameConstants::InCutscene && !Input::PointerHeld()) break;
        // Without this reset the inner loop would be skipped, and the outer one would spin without
        // yielding a frame.
        TimeLeft = 0;
        Duration = kTeaBreakRetrySeconds;
    }
    // The coroutine ends here with TimeLeft still past Duration, so a fresh wait needs
    // ResetTeaBreak.
    TeaBreak->SetActive(true);
}

}  // namespace brawn
