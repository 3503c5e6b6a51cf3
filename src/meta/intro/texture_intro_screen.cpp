/*
 * Holds the title card on screen, then hands over to the gym. OnShow plays the sounds and starts
 * ShowScreen, which waits for the delay to pass or for an early key or touch. FirstGame is a
 * separate route that sets up a versus match against a sparring partner who hits for 1.
 */
#include "meta/intro/texture_intro_screen.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr int kSparringPartnerLife = 1000;
constexpr float kSparringPartnerDamage = 1;

// Keys are tried by number, so they must run from 0 up to Key::Count.
bool AnythingWentDown() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::KeyDown(static_cast<Key>(key))) return true;
    }
    return Input::PointerDown();
}

}  // namespace

void TextureIntroScreen::OnShow() {
    IntroScreen::OnShow();
    sounds.Play();
    StartCoroutine(ShowScreen());
}

Routine TextureIntroScreen::ShowScreen() {
    const double shownAt = Time::RealNow();
    // Real time is used so that the game's time scale cannot stretch the wait. A skip counts only
    // after minDelayBeforeSkipping.
    for (double elapsed = 0; elapsed < delayBeforeGoingToMenu; elapsed = Time::RealNow() - shownAt) {
        if (skippable && elapsed > minDelayBeforeSkipping && AnythingWentDown()) break;
        co_await NextFrame();
    }
    GameConstants::FirstGameOn = true;
    Vexa::gamePlay = GamePlay::MainMenu;
    Vexa::HideScreen(Vexa::currentScreen);
    Vexa::ShowHeader();
    Vexa::StartGymMode();
}

void TextureIntroScreen::FirstGame() {
    Vexa::gameMode = GameMode::PortraitMode;
    Vexa::gamePlay = GamePlay::VersusMode;

    // Both fighters are copies, so the changed life and damage stay out of the configuration.
    CharacterInfo partner = Vexa::config.beginners.at(0);
    partner.lifePoints = kSparringPartnerLife;
    partner.baseDamage = kSparringPartnerDamage;
    Vexa::SetPlayer2(partner);

    CharacterInfo player = Vexa::CurrentCharacter();
    player.lifePoints = GameConstants::GetHealth();
    player.baseDamage = GameConstants::GetDamage();
    Vexa::SetPlayer1(player);

    Vexa::SetCPU(2, true);
    // The draw starts at 1, so the first stage is never picked.
    Vexa::SetStage(Vexa::config.stages.at(Random::Range(1, 3)));
    Vexa::StartLoadingBattleScreen();
}

}  // namespace brawn
