/*
 * Runs the contest itself. GameStart hides the prompt and announces the start, and half a second
 * later Begin lets Update move the bar: up in a frame with a tap, down in the others. A full bar,
 * an empty one or the end of the time leads to End, which raises one of the two result events.
 */
#include "battles/arm_wrestle/tap_bar_controller.h"

#include "battles/bout/bout_clock.h"
#include "battles/bout/emoji_spawner.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/vibration.h"

namespace brawn::arm_wrestle {

constexpr float kStartDelay = 0.5f;

void TapBarController::GameStart() {
    gameStartTime = Time::Now();
    TapToStart->SetActive(false);
    Invoke(&TapBarController::Begin, kStartDelay);
    onStarted.Raise();
}

void TapBarController::Begin() {
    gameStarted = true;
}

void TapBarController::Update() {
    // Frames run under the pause screen too, and a touch on that is no push.
    if (!gameStarted || Time::Scale() == 0) return;
    if (currentFillAmount >= maxFillAmount) return End(true);
    if (currentFillAmount <= 0) return End(false);

    // Decides a contest that runs out of time. Exactly half is not a lead, so a tie goes to the
    // enemy.
    const bool playerLeads = currentFillAmount > maxFillAmount / 2;
    if (EmojiSpawner::Instance) EmojiSpawner::Instance->SpawnEmojiArmWrestling(playerLeads);
    elapsedTime = static_cast<float>(Time::Now() - gameStartTime);
    if (elapsedTime >= gameDuration) return End(playerLeads);

    const bool tapped = Input::PointerDown();
    const float change = (tapped ? fillRate : -decreaseRate) * Time::DeltaTime();
    currentFillAmount = std::clamp(currentFillAmount + change, 0.0f, maxFillAmount);
    slider->SetValue(currentFillAmount);
    if (!tapped) return;
    Vibration::Vibrate();
    onTap.Raise();
}

void TapBarController::End(bool won) {
    // Cleared before the event is raised, so Update cannot end the contest twice and listeners see
    // it as over.
    gameStarted = false;
    currentFillAmount = won ? maxFillAmount : 0;
    if (EmojiSpawner::Instance) EmojiSpawner::Instance->CancelInvokes();
    slider->SetValue(currentFillAmount);
    (won ? onMaxValueReached : onMinValueReached).Raise();
}

void ClockArmWrestle::LateUpdate() {
    constexpr float kDuration = TapBarController::gameDuration;
    dial->SetFill(bar->elapsedTime / kDuration);
    // Both numbers are cut to whole seconds, so the count first drops when a full second has
    // passed, not at once.
    dial->Number->text = std::to_string(static_cast<int>(kDuration) - static_cast<int>(bar->elapsedTime));
}

}  // namespace brawn::arm_wrestle
