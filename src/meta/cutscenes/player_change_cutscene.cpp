#include "meta/cutscenes/player_change_cutscene.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/cutscenes/show_cues.h"
#include "meta/looks/character_looks.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

/// The body that the player walks about in: the town's, or else the fighter's.
GameObject* PlayerBody() {
    if (Vexa::player) return Vexa::player.Get();
    if (Vexa::p1ControlsScript && Vexa::p1ControlsScript->character)
        return Vexa::p1ControlsScript->character.Get();
    return nullptr;
}

}  // namespace

void PlayerChangeCutScene::Awake() {
    CutSceneBase::Awake();
    const auto& characters = Vexa::config.characters;
    const int count = static_cast<int>(characters.size());
    Log::Info("Player cutscene awake function , with total characters to check: {}", count);
    locked = false;
    for (int i = 0; i < count && !locked; ++i) {
        const std::string& id = characters[i].characterID;
        locked = !GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(id));
        Log::Info("Character to check {}", id);
        if (!locked) continue;
        val = i;
        GameObject* body = PlayerBody();
        auto* setter = body ? body->GetInChildren<PlayerSetter>() : nullptr;
        if (!setter) continue;
        setter->ChangePlayer(val);
        GameAnalyticsManager::PlayerAnalytics(id, LockState::Unlocked_AfterCutScene);
    }
    Log::Info("Player Unlocked: {}", val);
}

void PlayerChangeCutScene::OnShow() {
    VexaScreen::OnShow();
    // The newcomer's own model is its look, down to the body and what the profile has it wear.
    playerIndex = val;
    const CharacterInfo& newcomer = Vexa::config.characters.at(val);
    GameObject& model = Owner().AddChild(newcomer.characterPrefab);
    if (auto* props = model.Get<PropsManager>()) props->SetPlayerOneProps(newcomer.characterID);
    SetCharacter(kPlayerTrack, model, *playerPosition);
    nameLabel->text = newcomer.characterName;
    // The show fills the screen: the coins and the level come back with the home screen.
    Vexa::HideHeader();
    onEnded.Subscribe(*this, [] { Vexa::ShowHeader(); });
    StartGame();
}

void PlayerChangeCutScene::Update() {
    HideHomeKitsMenu();
}

void OpenPlayerChangeCutScene() {
    GameConstants::tempscreen = Instantiate(PlayerChangeCutSceneTemplate()).Get<CutSceneBase>();
    GameConstants::tempscreen->OnShow();
}

}  // namespace brawn
