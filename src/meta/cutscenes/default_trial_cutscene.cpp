/*
 * Offers the player a character they do not own yet, on a stage of its own. OnShow picks the
 * character and puts the model on the player's track, and events on the animation then keep the
 * timeline looping while the offer stands. An ad leads through the static callback to
 * GetTrialFunction, which unlocks the character chosen in OnShow and leaves the scene.
 */
#include "meta/cutscenes/default_trial_cutscene.h"

#include "engine/render/mesh_renderer.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "meta/cutscenes/show_cues.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

/// The last character when all are owned.
int FirstNotOwned() {
    // The last index is never tested, only returned when all before it are owned: of 4 characters,
    // 0 to 2 are checked.
    const int last = static_cast<int>(Vexa::config.characters.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (!GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(Vexa::GetCharacterID(index))))
            return index;
    }
    return last;
}

}  // namespace

void PluginCallbackManager::UnlockTrialCharacterFromCutscene() {
    PayOnce(&DefaultTrialCutscene::GetTrialFunction);
}

void DefaultTrialCutscene::OnShow() {
    VexaScreen::OnShow();
    // Not the selected stage: that is the town, and a second one would take over the first one's stations.
    TakeStage();

    playerIndex = FirstNotOwned();
    const CharacterInfo& offered = Vexa::config.characters[playerIndex];
    GameObject& model = Owner().AddChild(offered.characterPrefab);
    SetCharacter(kPlayerTrack, model, *playerPosition);
    nameLabel->text = offered.characterName;

    const auto* props = model.Get<PropsManager>();
    // A model without props keeps the default colour.
    const Color meteor = props ? props->KitColor(defaultMeteorMaterial) : defaultMeteorMaterial;
    for (const Ref<MeshRenderer>& dressing : meshData)
        dressing->materials = {{.color = meteor, .outline = true}};
}

void DefaultTrialCutscene::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "GetCurrentTime") GetCurrentTime();
    if (event.name == "StartLoop") StartLoop();
}

void DefaultTrialCutscene::GetCurrentTime() {
    // The event for this has to come before StartLoop on the timeline, as it marks the point to
    // which the loop jumps back.
    timeStamp = playableDirector->GetTime();
}

void DefaultTrialCutscene::StartLoop() {
    playableDirector->SetTime(timeStamp);
    playableDirector->Play();
}

void DefaultTrialCutscene::GetTrialBtn() {
    Counter.ShowAdFor(PluginCallbackManager::UnlockTrialCharacterFromCutscene, this);
}

void DefaultTrialCutscene::GetTrialFunction() {
    const std::string& id = Vexa::GetCharacterID(playerIndex);
    GameConstants::UnlockItem(GameConstants::OwnershipKey(id), true);
    // Uses the index kept since OnShow; looking for the first one not owned again would now find
    // another character.
    GameConstants::SetCurrentPlayer(playerIndex);
    GameAnalyticsManager::PlayerAnalytics(id, LockState::Unlocked_AfterSummary);
    Vexa::ShowAlertMessage("Player Unlocked", kit::IconSprite("glove"));
    Vexa::PlayRewardButtonSound();
    GotoLevelSelectionScreen();
}

void DefaultTrialCutscene::GotoLevelSelectionScreen() {
    // Ends the scene before either way out is taken.
    End();
    if (Vexa::config.gameGUI.playerSelectionScreen) return Vexa::StartPlayerSelectionMenu();
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
