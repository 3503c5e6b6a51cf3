#include <algorithm>

#include "framework/character/morph_controller.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/cut_scene_base.h"
#include "meta/home/default_main_menu.h"
#include "meta/home/level_meter.h"
#include "sandbox/stations/stations.h"
#include "sandbox/stations/tutorial_exercise_controller.h"

namespace brawn {
namespace {

using enum integerPref;

/// A repetition earns this, and the level of what is being lifted.
constexpr int kBaseExperience = 9;
constexpr float kParticleSeconds = 3;

integerPref TrainedItem() {
    if (IsInUse(Station::PushUp)) return PushUpProp_Level_;
    if (IsInUse(Station::PushUpFarm)) return PushUpProp_Level_Farm;
    return IsInUse(Station::Bench) ? Bench_Level : Power_Level_;
}

int Threshold(const std::vector<int>& thresholds, int level) {
    return thresholds[std::clamp(level, 1, static_cast<int>(thresholds.size())) - 1];
}

// At the punching bag the player is the first fighter of a match.
void PumpPlayer() {
    const Ref<GameObject> holder = Vexa::p1ControlsScript ? Vexa::p1ControlsScript->character : Vexa::player;
    if (auto* morph = holder ? holder->GetInChildren<MorphController>() : nullptr) morph->UpdateMuscles();
}

// It plays over the home screen, so it is not the hub's current one.
void OpenCutscene(const Template& cutscene) {
    GameConstants::tempscreen = Instantiate(cutscene).Get<CutSceneBase>();
    GameConstants::tempscreen->OnShow();
}

}  // namespace

void DefaultMainMenu::UpdateLevelBar() {
    GameConstants::AddToIntPref(PlayerExperience, kBaseExperience);
    GameConstants::AddToIntPref(PlayerExperience, GameConstants::GetIntPref(TrainedItem()));
    const int threshold = Threshold(MaxExperience, GameConstants::GetIntPref(PlayerLevel));
    if (Tutorial_Exercise_Controller::instance) {
        // A cutscene would cut the lesson in two, so the level waits for the first repetition after it.
        GameConstants::SetIntPref(PlayerExperience,
                                  std::min(GameConstants::GetIntPref(PlayerExperience), threshold));
    } else if (GameConstants::GetIntPref(PlayerExperience) >= threshold) {
        GameConstants::SetIntPref(PlayerExperience, 0);
        GameConstants::AddToIntPref(PlayerLevel, 1);
        if (Particals) PlayLevelUp(GameConstants::GetIntPref(PlayerLevel));
    }
    SetLevelBar();
}

void DefaultMainMenu::PlayLevelUp(int level) {
    Particals->SetActive(true);
    const bool trial = level % 2 == 1 && !checkAllUnlocked();
    if (!trial) GameConstants::IncreaseMorphValue();
    // Only a cutscene's end brings the interface back, so without one it stays.
    if (const Template& cutscene = trial ? Vexa::GetTrialCutscene() : Vexa::GetMorphCutscene()) {
        // A trial's cutscene only offers a fighter: its claim is what unlocks him, and says so.
        OpenCutscene(cutscene);
        Deactivate_For_Cutscene();
    }
    PumpPlayer();
    Invoke(
        [this] {
            if (Particals) Particals->SetActive(false);
        },
        kParticleSeconds);
}

void DefaultMainMenu::SetLevelBar() {
    const int level = GameConstants::GetIntPref(PlayerLevel);
    levelMeter->Show(level, GameConstants::GetIntPref(PlayerExperience), Threshold(MaxExperience, level));
}

bool DefaultMainMenu::checkAllUnlocked() {
    return std::ranges::all_of(Vexa::config.characters, [](const CharacterInfo& character) {
        return GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(character.characterID));
    });
}

}  // namespace brawn
