/*
 * Turns taps into punches and shows the state of the run. `clickPunchBtn` stops the needle,
 * converts its angle into a strength and hands that to the manager; afterwards the damage handler
 * calls back with `ReturnPunchButton`, `OfferRetry` or `gameEnd`. Punches left, health and the
 * result live in the manager, not here.
 */
#include "battles/punch_object/mini_game_ui_listener.h"

#include "battles/punch_object/mini_game_module_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/widgets/needle_gauge.h"

namespace brawn {
namespace {

/// The strengths are set for a needle this long, however large the dial is drawn.
constexpr float kNeedleLength = 280;
constexpr float kButtonDelay = 0.2f;
constexpr float kLossDelay = 2;

float TipDistance(float degrees) {
    // The straight line from the needle's tip to where the tip stands at the middle: 0 degrees
    // gives 0, 60 degrees gives 280, and both sides count alike.
    return 2 * kNeedleLength * std::sin(glm::radians(std::abs(degrees)) / 2);
}

// Not by deactivating, which would send the needle back to its side.
void SetSeen(GameObject& group, bool seen) {
    auto& fade = group.GetOrAdd<CanvasGroup>();
    fade.alpha = seen ? 1 : 0;
    fade.blocksRaycasts = seen;
}

}  // namespace

MiniGameModuleManager& MiniGameUiListiner::Manager() const {
    return *Owner().Get<MiniGameModuleManager>();
}

void MiniGameUiListiner::ShowTarget(const Template& model, std::string title) {
    modelAvatar->sprite =
        Sprite{modelAvatar->Owner().Add<ModelPicture>(model, ModelPicture::Options{.yaw = 200}).Texture()};
    modelTitle->text = std::move(title);
}

void MiniGameUiListiner::ShowHealth(float health) {
    healthImage.fill->SetFillAmount(Clamp01(health / punch_rules::kFullHealth));
    // Health below zero reads 0, so an overkill of 15 does not show as -15.
    healthImage.label->text = std::to_string(std::max(std::lround(health), 0L));
}

void MiniGameUiListiner::_enableCanvsObjects() {
    canvasContainer->SetActive(true);
    ShowHealth(punch_rules::kFullHealth);
}

void MiniGameUiListiner::clickPunchBtn() {
    MiniGameModuleManager& game = Manager();
    // Refuses a tap while a punch is under way or when none is left, which is why `Retry` sets the
    // count before it calls this.
    if (game.isFirstHit || game.hitCounter <= 0) return;
    animatedNeedle->Stop();
    game.ThrowPunch(punch_rules::StrengthAt(TipDistance(animatedNeedle->Angle())));
    Log::Info("{}", game.punch.word);
    verdict->text = std::string{game.punch.word} + "!";
    // Switching it off and on restarts the entrance even if the last word is still up.
    verdict->Owner().SetActive(false).SetActive(true);
    punchButton->SetActive(false);
    // `ThrowPunch` has already taken its punch off, so from three punches two gloves stay lit
    // after the first.
    for (int i = 0; i < std::ssize(punchCounters); ++i) punchCounters[i]->SetActive(i < game.hitCounter);
}

void MiniGameUiListiner::ReturnPunchButton(float seconds) {
    Invoke(&MiniGameUiListiner::_enablePunchButton, seconds + kButtonDelay);
}

// The needle swings afresh from its side whenever a punch is to be timed again, or a tap the moment the
// button is back would throw the last punch over again without any timing.
void MiniGameUiListiner::_enablePunchButton() {
    verdict->Owner().SetActive(false);
    punchButton->SetActive(true);
    animatedNeedle->Play();
}

void MiniGameUiListiner::OfferRetry() {
    animatedNeedle->Play();
    verdict->Owner().SetActive(false);
    powerbutton->SetActive(false);
    watchVideoPanel->SetActive(true);
    Vexa::PlayPopUpSound();
}

void MiniGameUiListiner::watchVideoBtnClick() {
    Retry(punch_rules::kRetryPunches);
}

void MiniGameUiListiner::watchVideoAfterAd2() {
    Retry(punch_rules::kPunches);
}

void MiniGameUiListiner::Retry(int punches) {
    watchVideoPanel->SetActive(false);
    powerbutton->SetActive(true);
    Manager().hitCounter = punches;
    clickPunchBtn();
}

void MiniGameUiListiner::noThankxBtnClick() {
    Manager().LoseGame();
}

void MiniGameUiListiner::gameEnd() {
    // Takes the same path as a refused offer, after two seconds in which the final blow can be
    // seen.
    Invoke(&MiniGameUiListiner::noThankxBtnClick, kLossDelay);
}

void MiniGameUiListiner::HideControls() {
    for (const auto& part : {speedometer, powerbutton, watchVideoPanel, pauseBtn}) part->SetActive(false);
    verdict->text = Manager().isgameWin ? "Smashed!" : "Too tough!";
    verdict->Owner().SetActive(false).SetActive(true);
}

void MiniGameUiListiner::Pause() {
    Log::Info("Pause btn click");
    SetPaused(true);
}

void MiniGameUiListiner::Resume() {
    Log::Info("Resume Button click");
    SetPaused(false);
}

void MiniGameUiListiner::SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    pauseMenu->SetActive(paused);
    // Fading changes no active flags, so a retry offer that was open or closed before the pause is
    // so again after it.
    for (const auto& part : {speedometer, powerbutton, watchVideoPanel}) SetSeen(*part, !paused);
}

}  // namespace brawn
