/*
 * Decides the sumo bout and carries it to a win screen, a lose screen or another try. Decide
 * judges the pair's position and has EndBout stop the play; a win then goes to CallWinMenu after
 * the celebration, a loss to the revive panel or to CallLoseMenu. A revive runs from
 * ShowAdForRevive through Sumo_Revive to RestartBattle. GameConstants::hasSumoRevived remembers
 * that the offer was made until one of the two menus clears it.
 */
#include "battles/bout/bout.h"
#include "battles/bout/emoji_spawner.h"
#include "battles/sumo/sumo_clock.h"
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_health_bar.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/slider.h"
#include "framework/character/expressions_manager.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/revive_countdown.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr float kCelebrationSeconds = 6;
constexpr float kDefeatSeconds = 3;
constexpr int kBossPowerPerWin = 2;

std::string Level() {
    return std::to_string(GameConstants::GetStatLevel(integerPref::SumoNumber));
}

void TakeResult(GameObject& wrestler, bool won) {
    Animator& animator = *wrestler.Get<Animator>();
    animator.SetTrigger(won ? SumoFight::VictoryHash : SumoFight::FallHash);
    animator.SetBool(SumoFight::Revive, false);
    animator.speed = 1;
    const ExpressionsManager& faces = *wrestler.Get<ExpressionsManager>();
    faces.cryExp->SetActive(!won);
    for (const Ref<GameObject>& cheer : faces.cheerExp) cheer->SetActive(won);
}

}  // namespace

void PluginCallbackManager::Sumo_Revive() {
    Pay(&SumoFight::RestartBattle, "Sumo_Revive");
}

void SumoFight::Decide() {
    // The first call settles the bout and later ones return. Without a Parent the wrestlers never
    // met, which counts as a loss.
    if (std::exchange(battleDecided, true)) return;
    const bool wins = Parent && Parent->Position().x < MidPoint();
    EndBout(wins);
    if (wins) {
        sounds->WinSound();
        winBanner->SetActive(true);
        confetti->Burst();
        GameConstants::AddToIntPref(integerPref::OppSumoPower, kBossPowerPerWin);
        Invoke(&SumoFight::CallWinMenu, kCelebrationSeconds);
        return;
    }
    sounds->LoseSound();
    // The first loss sets the flag and shows the offer; the next one finds it set and goes on to
    // the lose menu.
    if (std::exchange(GameConstants::hasSumoRevived, true)) {
        Invoke(&SumoFight::CallLoseMenu, kDefeatSeconds);
    } else {
        losePanel->Show();
    }
}

void SumoFight::EndBout(bool wins) {
    startFight = timerOn = triggerClock = false;
    timeLeft = kBoutSeconds;
    TakeResult(*Player, wins);
    TakeResult(*Boss, !wins);
    (wins ? PlayerWinsCam : OpponentWinsCam)->Owner().SetActive(true);
    // Stops the joined pair from sliding on through the ending. There is no such body if they
    // never met.
    if (parentRb) parentRb->velocity = parentRb->angularVelocity = Vec3{0};

    FingerTutorial->SetActive(false);
    Timer->SetActive(false);
    slider->Owner().SetActive(false);
    SumoHealthBar::Instance->barsContainer->SetActive(false);
    emojis->CancelInvokes();
    sumo::Clock::Instance->StopAllTweens();
    sumo::Clock::Instance->ResetClock();
}

void SumoFight::CallWinMenu() {
    GameConstants::hasSumoRevived = false;
    GameConstants::PointAtActivity = false;
    Bout::Of(*this).EndInWinScreen();
    // The level is read before SumoNumber goes up, so the mark and the event name the level just
    // won. Winning a marked level again neither logs nor advances.
    const std::string level = Level();
    if (GameConstants::GetPref("SumoWin" + level) != 0) return;
    GameConstants::SetPref("SumoWin" + level, 1);
    GameAnalyticsManager::LogEvent("SumoMode_Level_Win_" + level);
    GameConstants::AddToIntPref(integerPref::SumoNumber, 1);
}

void SumoFight::CallLoseMenu() {
    GameConstants::SumolOSE = true;
    GameConstants::hasSumoRevived = false;
    GameConstants::PointAtActivity = true;
    Bout::Of(*this).EndInLoseScreen();
    GameAnalyticsManager::LogEvent("SumoMode_Level_Lose_" + Level());
}

void SumoFight::ShowAdForRevive() {
    counter.ShowAdFor(PluginCallbackManager::Sumo_Revive, this);
}

void SumoFight::RestartBattle() {
    Bout::Of(*this).Repeat();
}

}  // namespace brawn
