/*
 * Replays a lost fight with copies of the two fighters and lets the player buy a way back in. The
 * first timeline drives it: its signals open the offer, close it and report the loss. A video that
 * pays off switches to the second timeline, whose own signal reports the revival. Either outcome
 * goes to the flux capacitor, which carries on with the match.
 */
#include "battles/versus/default_outro_cutscene.h"

#include "engine/render/mesh_renderer.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/hub/vexa.h"
#include "services/ads/ad_controller.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

constexpr Fix64 kFailedOutroDelay = 0.2f;

/// The copy on the set, with the face that the moment calls for.
GameObject& Cast(GameObject& set, const CharacterInfo& fighter, bool isPlayer) {
    GameObject& copy = set.AddChild(fighter.characterPrefab);
    const auto* faces = copy.Get<ExpressionsManager>();
    if (isPlayer) {
        if (auto* props = copy.Get<PropsManager>()) props->SetPlayerOneProps(fighter.characterID);
        if (faces && faces->cryExp) faces->cryExp->SetActive(true);
    } else if (faces && !faces->cheerExp.empty() && faces->cheerExp.front()) {
        faces->cheerExp.front()->SetActive(true);
    }
    return copy;
}

// The copies on the set act in place of the real fighters, which would otherwise be on show as
// well.
void HideFighters() {
    for (const Ref<ControlsScript>& fighter : {Vexa::p1ControlsScript, Vexa::p2ControlsScript}) {
        if (fighter && fighter->character) fighter->character->SetActive(false);
    }
}

}  // namespace

// ReviveBtn hands this over with its request for the video; the payment ends up in ReviveFunction.
void PluginCallbackManager::ReviveMe() {
    PayOnce(&DefaultOutroCutscene::ReviveFunction);
}

void DefaultOutroCutscene::OnShow() {
    VexaScreen::OnShow();
    HideFighters();
    ActivateReviveButton(false);
    if (const StageOptions* stage = Vexa::GetStage()) {
        TakeStage(*stage);
    } else {
        TakeStage();
    }

    const CharacterInfo* player = Vexa::GetPlayer1();
    const CharacterInfo* opponent = Vexa::GetPlayer2();
    // With nobody to show or nothing to play, no signal would ever report an end, so the loss is
    // reported at once.
    if (!player || !opponent || timelines.empty()) return Revived_Failed();
    GameObject& playerCopy = Cast(Owner(), *player, true);
    if (const auto* faces = playerCopy.Get<ExpressionsManager>()) {
        cryingFace_ = faces->cryExp;
        angryFace_ = faces->angryExp;
    }
    GameObject& opponentCopy = Cast(Owner(), *opponent, false);

    const auto* props = playerCopy.Get<PropsManager>();
    // The kit's colour wins where there is one. Each mesh then gets a single outlined material in
    // place of whatever it had.
    const Color meteor = props ? props->KitColor(defaultMeteorMaterial) : defaultMeteorMaterial;
    for (const Ref<MeshRenderer>& renderer : meshData) {
        if (renderer) renderer->materials = {{.color = meteor, .outline = true}};
    }
    // Both copies are bound to every timeline up front, because ReviveDecision only swaps the
    // timeline and binds nobody.
    for (const Timeline& timeline : timelines) {
        SetCharacter(kPlayerTrack, playerCopy, *playerPosition, timeline);
        SetCharacter(kOpponentTrack, opponentCopy, *opponentPosition, timeline);
    }
    playableDirector->SetTimeline(timelines.front());
    playableDirector->Play();
}

void DefaultOutroCutscene::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "ActivateReviveButton") ActivateReviveButton(event.value != 0);
    if (event.name == "ReviveDecision") ReviveDecision();
    if (event.name == "Revived_Success") Revived_Success();
    if (event.name == "Revived_Failed") Revived_Failed();
}

void DefaultOutroCutscene::Update() {
    // The last test also keeps the division below from dividing by zero. With an offer from 4.9 to
    // 12.9, a timeline at 6.9 leaves 6 of 8 seconds, so the ring is 0.75 full.
    if (!offerRing || !offer || !offer->IsActive() || decisionTime <= offerStart) return;
    const float left = (decisionTime - playableDirector->GetTime()) / (decisionTime - offerStart);
    offerRing->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
}

// The ad events are shared by the whole game, so the scene listens only while it is enabled.
void DefaultOutroCutscene::OnEnable() {
    CutSceneBase::OnEnable();
    AdController::cancelRewardedAdMethod.Subscribe(*this, &DefaultOutroCutscene::RewardedFailed);
    AdController::noRewardedVideoMethod.Subscribe(*this, &DefaultOutroCutscene::RewardedFailed);
}

void DefaultOutroCutscene::OnDisable() {
    AdController::cancelRewardedAdMethod.Unsubscribe(*this);
    AdController::noRewardedVideoMethod.Unsubscribe(*this);
    CutSceneBase::OnDisable();
}

void DefaultOutroCutscene::ActivateReviveButton(bool v) {
    if (offer) offer->SetActive(v);
    for (const Ref<Button>& button : {reviveBtn, noThanksBtn}) {
        if (button) button->Owner().SetActive(v);
    }
}

void DefaultOutroCutscene::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {reviveBtn, noThanksBtn}) {
        if (button) button->SetInteractable(interactable);
    }
}

void DefaultOutroCutscene::ReviveBtn() {
    if (awaitingVideo_) return;
    awaitingVideo_ = true;
    SetButtonsInteractable(false);
    // Holding the timeline keeps the decision's signal from coming due while the video is up.
    playableDirector->Pause();
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::ReviveMe, this);
}

void DefaultOutroCutscene::ReviveFunction() {
    // Cleared first, so that a cancel event arriving after the payment is ignored by
    // RewardedFailed.
    awaitingVideo_ = false;
    revived = true;
    ActivateReviveButton(false);
    playableDirector->Play();
    // Paid for, it need not wait out the offer.
    ReviveDecision();
}

void DefaultOutroCutscene::RewardedFailed() {
    // Only the first failure after a request counts. An ad event that this scene is not waiting
    // for must not set its timeline going.
    if (!std::exchange(awaitingVideo_, false)) return;
    SetButtonsInteractable(true);
    playableDirector->Play();
}

void DefaultOutroCutscene::NoThanksBtn() {
    ActivateReviveButton(false);
    // The jump to 12.98 lands just past the decision at 12.9 and ahead of the "Revived_Failed"
    // signal at 13.58, which then reports the loss as usual.
    playableDirector->SetTime(kRefusalTime);
}

void DefaultOutroCutscene::ReviveDecision() {
    ActivateReviveButton(false);
    // Unpaid, only the offer is closed and the defeat plays on towards its "Revived_Failed"
    // signal.
    if (!revived || timelines.size() < 2) return;
    if (cryingFace_) cryingFace_->SetActive(false);
    if (angryFace_) angryFace_->SetActive(true);
    playableDirector->SetTimeline(timelines[1]);
    // The director is still running the defeat at this point, so it is stopped and started again
    // for the comeback.
    playableDirector->Stop();
    playableDirector->Play();
}

void DefaultOutroCutscene::Revived_Success() {
    if (Vexa::p2ControlsScript && Vexa::fluxCapacitor)
        Vexa::fluxCapacitor->ReviveSuccess(*Vexa::p2ControlsScript);
    Vexa::HideScreen(Ref<VexaScreen>{*this});
}

// Reached from the timeline's signal or straight from OnShow. Unlike the success, it does not hide
// the screen itself.
void DefaultOutroCutscene::Revived_Failed() {
    if (Vexa::p2ControlsScript && Vexa::fluxCapacitor) {
        Vexa::fluxCapacitor->ReviveFailed(*Vexa::p2ControlsScript, kFailedOutroDelay);
    }
}

}  // namespace brawn
