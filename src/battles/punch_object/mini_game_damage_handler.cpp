/*
 * Settles a punch that has landed. `ApplyDamage` lowers the health kept by the manager, animates
 * the bar and then branches: a broken target ends the game, the punching machine first counts up a
 * score, and other targets go straight to `GoOn`. `GoOn` picks between the next punch, the retry
 * and the loss.
 */
#include "battles/punch_object/mini_game_damage_handler.h"

#include "battles/punch_object/mini_game_cam_controller.h"
#include "battles/punch_object/mini_game_module_manager.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "battles/punch_object/model_handler.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

using Manager = MiniGameModuleManager;

constexpr float kDrainSeconds = 1.5f;
constexpr float kRestSeconds = 2, kRestAfterScore = 0.4f;
constexpr float kScoreDelay = 2.3f, kCountSeconds = 2, kScoreSeconds = 3.2f;
constexpr const char* kBlankScore = "000";

}  // namespace

void MiniGameDamgeHandler::ApplyDamage() {
    Manager& game = *Owner().Get<Manager>();
    const float before = game.ModelHealth;
    // May fall below zero: 30 health and 45 damage leave -15. The win test is therefore `<= 0`,
    // and `ShowHealth` clamps what is drawn.
    game.ModelHealth -= game.punch.damage;
    Log::Info("Target health {} -> {}", before, game.ModelHealth);
    const auto show = [ui = game.miniGameUiListiner](float health) { ui->ShowHealth(health); };
    Tween::KillAll(*this);
    Tween::Value(*this, before, game.ModelHealth, kDrainSeconds, show).SetEase(Ease::OutQuad);

    // Tested before the punches left, so a last punch that breaks the target wins.
    if (game.ModelHealth <= 0) return game.finishGame();
    if (Manager::Models != Manager::models::punchingMachine) return GoOn(kRestSeconds);
    StartCoroutine(showPunchPower());
}

// The display is cleared for the new punch as it lands, counts it up under its own camera, and keeps its
// score until the next one lands.
Routine MiniGameDamgeHandler::showPunchPower() {
    Manager& game = *Owner().Get<Manager>();
    Text& readOut = *game.ModelObject->scoreText;
    readOut.text = kBlankScore;
    co_await Seconds(kScoreDelay);
    game.miniGameCamController->statsCam->SetActive(true);
    const int score = game.punch.lowestScore + Random::Range(0, punch_rules::kScoreSpread);
    const auto count = [&readOut](float value) { readOut.text = fmt::format("{:03}", int(value)); };
    Vexa::PlaySound({"sounds/power_up.wav"});
    Tween::Value(readOut, 0, float(score), kCountSeconds, count)
        .SetEase(Ease::OutQuad)
        .OnComplete(Vexa::PlayCoinSound);
    // The count takes 2 of these 3.2 seconds, so the final score stands for about 1.2 before the
    // camera goes back.
    co_await Seconds(kScoreSeconds);
    game.miniGameCamController->statsCam->SetActive(false);
    GoOn(kRestAfterScore);
}

void MiniGameDamgeHandler::GoOn(float seconds) {
    Manager& game = *Owner().Get<Manager>();
    MiniGameUiListiner& ui = *game.miniGameUiListiner;
    if (game.hitCounter > 0) return ui.ReturnPunchButton(seconds);
    // The flag falls when the offer is made, whatever the answer, so the next time the punches run
    // out the run is lost.
    if (std::exchange(game.islostFirstTime, false)) return ui.OfferRetry();
    ui.gameEnd();
}

}  // namespace brawn
