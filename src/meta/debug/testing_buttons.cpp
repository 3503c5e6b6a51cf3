/*
 * Shows the frame rate and offers shortcuts that write straight to the player's profile. Update
 * feeds the counter and prints its result, while the button methods unlock items or add to stored
 * values through GameConstants. OpenTestingButtons is the way in: it shows the existing panel or
 * makes one, and Close only switches the panel off.
 */
#include "meta/debug/testing_buttons.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/header_menu.h"
#include "meta/after_battle/win_screen.h"

namespace brawn {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kExperience = 50000;
constexpr int kMoney = 50000;
constexpr int kStatLevels = 100;
constexpr int kPropLevels = 2;

// Leaves the first prop as it is; a list of one or none is left untouched.
void UnlockFromSecond(const std::vector<PropsData>& props) {
    for (std::size_t index = 1; index < props.size(); ++index) {
        GameConstants::UnlockItem(GameConstants::OwnershipKey(props[index].id), true);
    }
}

}  // namespace

void TestingButtons::Start() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    // The countdown starts from a full interval, so the first reading covers as much time as later
    // ones.
    counter.timeleft = counter.updateInterval;
}

void TestingButtons::Update() {
    // Count comes first in the test, so counting goes on even without a label. The text changes
    // only when it returns true: 59.876 reads "FPS:59.88".
    if (!counter.Count(Time::DeltaTime(), Time::Scale(), fpsRate) || !TextArea) return;
    TextArea->text = fmt::format("FPS:{:.2f}", fpsRate);
}

void TestingButtons::UnlockAll() {
    for (const CharacterInfo& character : Vexa::config.characters) {
        GameConstants::UnlockItem(GameConstants::OwnershipKey(character.characterID), true);
    }
    // Characters come from the configuration, but props are listed on the player's body, so
    // without a player only the characters are unlocked.
    const PropsManager* props = Vexa::player ? Vexa::player->GetInChildren<PropsManager>() : nullptr;
    if (!props) return;
    UnlockFromSecond(props->headGear);
    UnlockFromSecond(props->kits);
}

void TestingButtons::AddExperience() {
    GameConstants::AddToIntPref(integerPref::PlayerExperience, kExperience);
}

void TestingButtons::AddMoney() {
    GameConstants::UpdateCoins(kMoney);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
}

void TestingButtons::IncreaseAllStats() {
    // Adds to the stored levels and does not set them: two presses give 200 more in each stat and
    // 4 more in each prop.
    for (const integerPref stat :
         {integerPref::Power_Level_, integerPref::Stamina_Level_, integerPref::Income_Level_})
        GameConstants::AddToIntPref(stat, kStatLevels);
    for (const integerPref prop : {integerPref::PushUpProp_Level_, integerPref::PushUpProp_Level_Farm})
        GameConstants::AddToIntPref(prop, kPropLevels);
}

void TestingButtons::IncreaseFightNumber() {
    const CharacterInfo* opponent = Vexa::GetPlayer2();
    // Copied before the update below, so the last log line still names the opponent that was
    // current at the press.
    const std::string name = opponent ? opponent->characterName : "";
    // The boss flags only choose what is logged, with the final boss taking precedence. The level
    // conditions are updated in every case, even with no opponent.
    if (opponent && opponent->isFinalBoss) {
        Log::Info("{} is final boss", name);
    } else if (opponent && opponent->isTierBoss) {
        Log::Info("{} is tier boss", name);
    }
    DefaultVersusModeAfterBattleScreen::UpdateLevelConditions();
    Log::Info("{} level increase by 1", name);
}

void TestingButtons::Close() {
    Owner().SetActive(false);
}

void OpenTestingButtons() {
    if (TestingButtons::instance) {
        TestingButtons::instance->Owner().SetActive(true);
    } else {
        Instantiate(TestingButtonsTemplate());
    }
}

}  // namespace brawn
