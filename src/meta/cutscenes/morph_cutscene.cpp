/*
 * Puts a copy of the player's fighter on the set at the size from before the level-up, then lets
 * the timeline's signals swell it. OnShow builds and dresses the model, binds it to the player
 * track and only then calls StartGame. From there OnAnimationEvent turns each signal's name into a
 * call, and the muscle moves through a single tween, blend_, whose offsets count from the new
 * size.
 */
#include "meta/cutscenes/morph_cutscene.h"

#include "framework/character/morph_controller.h"
#include "framework/character/props_manager.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/ui_utilities/labels.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

/// The muscle that one level brings.
constexpr float kStep = 20;
constexpr float kPulseSeconds = 0.25f;
constexpr float kLevelPunch = 0.4f;
constexpr float kLevelPunchSeconds = 0.35f;

}  // namespace

void MorphCutscene::OnShow() {
    VexaScreen::OnShow();
    // The player's own fighter, dressed as he dressed him.
    const CharacterInfo& fighter = Vexa::CurrentCharacter();
    player = Owner().AddChild(fighter.characterPrefab);
    SetCharacter(kPlayerTrack, *player, *playerPosition);
    if (auto* props = player->Get<PropsManager>()) props->SetPlayerOneProps(fighter.characterID);

    // Left on, it would show the new size at its first frame.
    morphBlender = player->Get<MorphController>();
    morphBlender->SetEnabled(false);
    morphBlender->Swell(-kStep);
    StartGame();
}

void MorphCutscene::Update() {
    HideHomeKitsMenu();
}

void MorphCutscene::OnAnimationEvent(const AnimationEvent& event) {
    // The muscle can be moved only once OnShow has made the model; a signal before that is
    // dropped.
    if (!morphBlender) return;
    if (event.name == "Grow") Grow(event.value);
    if (event.name == "PlayAuraParticle") PlayAuraParticle();
    if (event.name == "PlayFinalMorph") PlayFinalMorph();
    if (event.name == "ResetMorph") ResetMorph();
    if (event.name == "ShowNewLevel") ShowNewLevel();
}

void MorphCutscene::ShowNewLevel() {
    TextControllerLevelUp* level = Owner().GetInChildren<TextControllerLevelUp>();
    if (!level) return;
    level->UpdateText();
    Tween::PunchScale(level->Owner(), kLevelPunch, kLevelPunchSeconds);
}

void MorphCutscene::Grow(float seconds) {
    Blend(-kStep, 0, seconds).SetEase(Ease::InQuad);
}

void MorphCutscene::ResetMorph() {
    // Stopped first, since a tween still under way would write over these weights at its next
    // step.
    blend_.Kill();
    morphBlender->SetBlendShapesWeight();
}

void MorphCutscene::Pulse() {
    Vexa::PlayMorphSound();
    // OutBack runs a little past kStep before it settles there.
    Blend(0, kStep, kPulseSeconds).SetEase(Ease::OutBack);
}

Tween MorphCutscene::Blend(float from, float to, float seconds) {
    blend_.Kill();
    const auto swell = [this](float extra) { morphBlender->Swell(extra); };
    return blend_ = Tween::Value(*player, from, to, seconds, swell);
}

}  // namespace brawn
