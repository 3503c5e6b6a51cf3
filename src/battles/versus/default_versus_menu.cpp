/*
 * Shows the two fighters before a match and then moves on by itself. Being enabled takes over the
 * light and blanks the main camera; being shown scales the opponent, fills the podiums and
 * schedules the start. The start draws a stage and opens its cutscene, while going back or being
 * disabled calls it off. What was taken over is kept in one optional record, so it is put back
 * once for each time it was taken.
 */
#include "battles/versus/default_versus_menu.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/stage_light.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/difficulty/player_difficulty_profile.h"

namespace brawn {
namespace {

constexpr const char* kAppOpenCheck = "AppOpenCheck_";

/// The arena that the podiums stand in; null without one.
const StageOptions* SetStage() {
    const std::vector<StageOptions>& stages = Vexa::config.stages;
    // The pointer leads into the config's own list, so it holds only as long as that list is not
    // resized.
    return std::ssize(stages) > GlobalInfo::kCutsceneStage ? &stages[GlobalInfo::kCutsceneStage] : nullptr;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned first.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::string Rank(int rank) {
    return Upper("Rank ") + std::to_string(rank);
}

}  // namespace

void DefaultVersusMenu::OnShow() {
    VexaScreen::OnShow();
    // Nothing to spend here, and the fight has no header either.
    Vexa::HideHeader();
    // Has to come before the info panel is switched on and the models are built, since both read
    // the opponent's record.
    ApplyDifficulity();
    if (info) info->SetActive(true);
    if (const CharacterInfo* player = Vexa::GetPlayer1()) ShowPlayer(*player, *playerPosition);
    if (const CharacterInfo* opponent = Vexa::GetPlayer2()) ShowPlayer(*opponent, *opponentPosition);
    Invoke(&DefaultVersusMenu::StartGameBtn, kStartDelay);
    if (!slamSound.name.empty()) Invoke([sound = slamSound] { Vexa::PlaySound(sound); }, kSlamAt);
}

void DefaultVersusMenu::OnBackBtn() {
    CancelInvoke(&DefaultVersusMenu::StartGameBtn);
    btnCondition = false;
    VersusMenu::OnBackBtn();
}

void DefaultVersusMenu::ShowPlayer(const CharacterInfo& player, GameObject& position) {
    if (position.ChildCount() > 0) Destroy(position.Child(0));
    // The podium tells whose model this is: props and the intro face go only to the one on the
    // player's own mark.
    const bool isPlayer = &position == playerPosition.Get();
    GameObject& model = Instantiate(player.characterPrefab, &position);
    model.SetLocalPosition(Vec3{0}).SetLocalScale(1);
    // A character comes without an animator: whoever moves it brings one.
    auto& animator = model.GetOrAdd<Animator>();
    animator.SetController(playerController);
    // The upper end of the range is left out: a man starts at 2 and draws from 2 to 4, which gives
    // 2 or 3.
    const int first = player.gender == Gender::Male ? 2 : 0;
    animator.SetFloat("Blend", static_cast<float>(Random::Range(first, first + 2)));
    animator.applyRootMotion = false;
    if (auto* props = model.Get<PropsManager>(); props && isPlayer)
        props->SetPlayerOneProps(player.characterID);
    // The opponent glares; the player is ready for it.
    if (const auto* faces = model.Get<ExpressionsManager>()) {
        const Ref<GameObject>& face = isPlayer ? faces->introExp : faces->angryExp;
        if (face) face->SetActive(true);
    }
}

void DefaultVersusMenu::StartGameBtn() {
    // The flag is taken down as it is read, so a button press and the timed call cannot both start
    // the fight.
    if (!std::exchange(btnCondition, false)) return;
    const std::vector<StageOptions>& stages = Vexa::config.stages;
    if (!stages.empty()) {
        // With three stages configured the draw is from 0 to 2; with eight it stops at 4.
        const int choices = std::min(kStageChoices, static_cast<int>(stages.size()));
        Vexa::SetStage(stages[Random::Range(0, choices)]);
        // The chosen stage's light waits for the fight; the podiums keep the arena's until they go.
        if (borrowed_) borrowed_->light = RenderSettings::Current();
        if (const StageOptions* arena = SetStage()) ApplyLightOf(*arena);
    }
    Vexa::StartEnvironmentCutscene();
    if (GameConstants::firstTimePlay) GameConstants::SetPref(kAppOpenCheck, 1);
}

void DefaultVersusMenu::ApplyDifficulity() {
    CharacterInfo* opponent = Vexa::GetPlayer2();
    const Ref<PlayerDifficulityProfile> profile = PlayerDifficulityProfile::_instance;
    // Writes through the pointer to player 2's record, so the new numbers are there for whoever
    // reads it next.
    if (opponent && profile) profile->ScaleOpponent(*opponent);
}

void DefaultVersusMenu::OnEnable() {
    Camera* main = Camera::Main();
    // A mask of 0 makes the main camera draw nothing while the set has its own camera; the old
    // mask is kept for OnDisable.
    borrowed_ = Borrowed{RenderSettings::Current(), main ? std::exchange(main->cullingMask, 0) : 0};
    if (const StageOptions* arena = SetStage()) ApplyLightOf(*arena);
    if (setCamera) setCamera->SetEnabled(true);
}

void DefaultVersusMenu::OnDisable() {
    CancelInvoke(&DefaultVersusMenu::StartGameBtn);
    // Emptying the record as it is read means a second call finds nothing and cannot put back
    // stale settings.
    const std::optional<Borrowed> borrowed = std::exchange(borrowed_, std::nullopt);
    if (!borrowed) return;
    if (setCamera) setCamera->SetEnabled(false);
    if (Camera* main = Camera::Main()) main->cullingMask = borrowed->cullingMask;
    RenderSettings::Current() = borrowed->light;
}

void VersusMenuInfo::OnEnable() {
    const CharacterInfo* opponent = Vexa::GetPlayer2();
    // The ladder's name is the next league opponent's; a challenge or a level brings somebody else.
    const std::string& name = opponent ? opponent->characterName : GameConstants::oppName;
    pName->text = Upper("You");
    oName->text = Upper(name);
    // Until the ladder has placed the player there is no rank to show.
    const int rank = GameConstants::playerRank;
    pRank->text = Rank(rank);
    // The opponent is shown one place above: a player at rank 7 meets rank 6. At rank 1 that would
    // read 0, which the test below keeps off the screen.
    oRank->text = Rank(rank - 1);
    pRank->Owner().SetActive(rank > 1);
    oRank->Owner().SetActive(rank > 1);
    // This is the life after ApplyDifficulity has scaled it, or 0 without an opponent.
    oHealth->text = std::to_string(opponent ? opponent->lifePoints : 0);
    pHealth->text = std::to_string(GameConstants::GetHealth());
}

}  // namespace brawn
