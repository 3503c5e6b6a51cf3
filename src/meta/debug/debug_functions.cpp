/*
 * Changes the running game through Vexa, GameConstants and Prefs, one short method for each button
 * of the panel. The fight buttons go through KnockOut and SetLife, which take the player's number,
 * 1 or 2, and do nothing when that fighter is absent. Folding and unfolding go through Fold, and
 * while the body is active Update keeps asking RefreshButtons which buttons can work. Awake sees
 * to it that a second panel gives way to the first.
 */
#include "meta/debug/debug_functions.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/header_menu.h"
#include "services/ads/ad_controller.h"

namespace brawn {
namespace {

constexpr int kDebugCoins = 10000;
constexpr int kLowLife = 10;
constexpr const char* kDebugPref = "Debug";

/// Ends the round as soon as the fight takes its next step, by the life that is left.
void KnockOut(int player) {
    const Ref<ControlsScript> fighter = Vexa::GetControlsScript(player);
    if (!fighter) return;
    fighter->SetLifePoints(0);
    // The life must be zero before this is queued, since the round is decided by it. The callback
    // looks at the fight again because it may be over by the time it runs.
    Vexa::DelaySynchronizedAction(
        [] {
            if (Vexa::fluxCapacitor && Vexa::gameRunning) Vexa::fluxCapacitor->EndRound();
        },
        Fix64{0});
}

void SetLife(int player, bool full) {
    const Ref<ControlsScript> fighter = Vexa::GetControlsScript(player);
    if (!fighter) return;
    // Sets the life outright and does not only lower it: a fighter down to 4 is lifted to 10 by
    // the low setting.
    fighter->SetLifePoints(full ? Fix64{fighter->myInfo.lifePoints} : Fix64{kLowLife});
}

/// A group that only the video mode shows takes no taps while it is unseen.
void SetAlphas(const std::vector<Ref<CanvasGroup>>& groups, float alpha, bool tapsFollow = false) {
    for (const Ref<CanvasGroup>& group : groups) {
        // A group may be null, as when the main canvas carries no CanvasGroup.
        if (!group) continue;
        group->alpha = alpha;
        if (tapsFollow) group->blocksRaycasts = alpha > 0;
    }
}

}  // namespace

std::string SpacedName(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character tests in <cctype> are undefined for negative values, which a plain char
        // can hold, hence the cast.
        const auto at = [&](std::size_t j) { return static_cast<unsigned char>(name[j]); };
        // A word starts at a capital after a small letter or digit, and at a digit after a letter.
        // "Level2Boss" becomes "Level 2 Boss", while a run of capitals stays joined, so
        // "FPSCounter" is unchanged.
        const bool wordStarts =
            i > 0 && ((std::isupper(at(i)) && (std::islower(at(i - 1)) || std::isdigit(at(i - 1)))) ||
                      (std::isdigit(at(i)) && std::isalpha(at(i - 1))));
        if (wordStarts) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

void DebugFunctions::Awake() {
    // The newcomer unfolds the standing panel and destroys itself, returning before it can take
    // over instance.
    if (instance && &*instance != this) {
        instance->Fold(false);
        Destroy(Owner());
        return;
    }
    instance = this;
    // The gesture that opens the panel sets the preference only afterwards.
    if (GameConstants::GetPref(kDebugPref) == 1) Fold(true);
}

void DebugFunctions::Start() {
    RefreshButtons();
}

void DebugFunctions::Update() {
    if (body && body->IsActive()) RefreshButtons();
}

void DebugFunctions::AddCoins() {
    GameConstants::UpdateCoins(kDebugCoins);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
}

void DebugFunctions::WinRound() {
    KnockOut(2);
}

void DebugFunctions::LoseRound() {
    KnockOut(1);
}

void DebugFunctions::MinHealth() {
    SetLife(1, false);
}

void DebugFunctions::MinHealthOpponent() {
    SetLife(2, false);
}

void DebugFunctions::MaxHealth() {
    SetLife(1, true);
}

void DebugFunctions::MaxHealthOpponent() {
    SetLife(2, true);
}

void DebugFunctions::UnlockLevelWithoutAd() {
    GameConstants::levelUnlockWithoutAd = !GameConstants::levelUnlockWithoutAd;
    Log::Info("Levels unlock without a video: {}", GameConstants::levelUnlockWithoutAd);
}

void DebugFunctions::SwitchAI() {
    // Player 1 having controls is the sign of a fight, as in RefreshButtons. Within one, each
    // press flips who drives player 2, so a second press undoes the first.
    if (!Vexa::GetControlsScript(1)) return;
    Vexa::SetCPU(2, !Vexa::GetCPU(2));
}

void DebugFunctions::ResetData() {
    Prefs::DeleteAll();
    Vexa::Quit();
}

void DebugFunctions::CloseDebug() {
    // With the preference back at 0, a panel made later is not folded by Awake.
    GameConstants::SetPref(kDebugPref, 0);
    Destroy(Owner());
}

void DebugFunctions::HideUI() {
    Log::Info("reaching vid edit");
    for (const DebugUIReferences& references : referenceScripts) {
        SetAlphas(references.shownCanvasGroups, 0);
        SetAlphas(references.hiddenCanvasGroups, 1, true);
    }
    GameConstants::isVideoBuild = true;
    // Alpha alone would leave the unseen body active and in the way of taps, so it is folded as
    // well.
    Fold(true);
}

void DebugFunctions::ResetUI() {
    for (const DebugUIReferences& references : referenceScripts) {
        SetAlphas(references.shownCanvasGroups, 1);
        SetAlphas(references.hiddenCanvasGroups, 1, true);
    }
    GameConstants::isVideoBuild = false;
}

void DebugFunctions::RateUs() {
    if (AdController::instance) AdController::instance->PromptRateMenu();
}

void DebugFunctions::ToggleDebug() {
    Fold(body && body->IsActive());
}

void DebugFunctions::Fold(bool folded) {
    if (!body) return;
    body->SetActive(!folded);
    // Update skips the buttons while the body is hidden, so they may be out of date by the time it
    // shows again.
    if (!folded) RefreshButtons();
}

void DebugFunctions::Open(const DebugEntry& tool) {
    Fold(true);
    Log::Info("Debug tool {}", tool.name);
    // The entry needs a callable here: an empty std::function throws when called.
    tool.open();
}

void DebugFunctions::RefreshButtons() {
    // The two states exclude each other but need not cover everything: in a gym mode outside a
    // fight, both groups of buttons are greyed.
    const bool fighting = bool{Vexa::GetControlsScript(1)};
    // The tools take the town down and build it again, which only free roam can spare.
    const bool roaming = !fighting && Vexa::gamePlay == GamePlay::MainMenu && Vexa::player && !Vexa::gymModes;
    for (const Ref<Button>& button : fightButtons) {
        if (button) button->SetInteractable(fighting);
    }
    for (const Ref<Button>& button : sandboxButtons) {
        if (button) button->SetInteractable(roaming);
    }
}

}  // namespace brawn
