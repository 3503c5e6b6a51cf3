/*
 * Switches training equipment on and off, and steps the racks through their prop levels. A rack's
 * children are its props, indexed by a level that is stored in the profile, so the choice outlasts
 * this component. Both push-up racks and the bench share the same helpers, each with its own key.
 */
#include "framework/character/gym_equipment_manager.h"

#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

/// The plain prop of level 0 never comes round again.
constexpr int kLevelAfterLast = 1;

void Hide(GameObject& rack) {
    for (GameObject* prop : rack.Children()) prop->SetActive(false);
}

// Leaves exactly one prop active. A stored level without a child is replaced in the profile too,
// so a rack needs at least two children. With five props, stepping on from level 4 stores 5, which
// becomes 1.
void ShowLevel(GameObject& rack, integerPref key) {
    Hide(rack);
    const int stored = GameConstants::GetStatLevel(key);
    if (stored < 0 || stored >= rack.ChildCount()) GameConstants::SetStatLevel(key, kLevelAfterLast);
    rack.Child(GameConstants::GetStatLevel(key)).SetActive(true);
}

void ShowNextLevel(GameObject& rack, integerPref key) {
    GameConstants::AddToIntPref(key, 1);
    ShowLevel(rack, key);
}

}  // namespace

void GymEquipmentManager::OnEnable() {
    // `try_emplace` keeps an entry that is already there, so the first row of a type wins and
    // enabling again changes nothing.
    for (const EquipmentManager& row : equipmentManager)
        defValues.try_emplace(row.equipmentType, row.equipmentContainer);
}

void GymEquipmentManager::ShowEquipment(EquipmentType type, bool shown) {
    const auto row = defValues.find(type);
    if (row == defValues.end()) return;
    for (const Ref<GameObject>& piece : row->second) piece->SetActive(shown);
}

void GymEquipmentManager::BackContainerSetter() {
    ShowLevel(*BackContainer, integerPref::PushUpProp_Level_);
}

void GymEquipmentManager::BackContainerNewProp() {
    ShowNextLevel(*BackContainer, integerPref::PushUpProp_Level_);
}

void GymEquipmentManager::BackContainerTurnOff() {
    Hide(*BackContainer);
}

void GymEquipmentManager::BackContainerSetterFarm() {
    ShowLevel(*BackContainerFarm, integerPref::PushUpProp_Level_Farm);
}

void GymEquipmentManager::BackContainerNewPropFarm() {
    ShowNextLevel(*BackContainerFarm, integerPref::PushUpProp_Level_Farm);
}

void GymEquipmentManager::BackContainerTurnOffFarm() {
    Hide(*BackContainerFarm);
}

void GymEquipmentManager::BenchContainerSetterFarm() {
    ShowLevel(*BnechItems, integerPref::Bench_Level);
}

void GymEquipmentManager::BecnhNewPropFarm() {
    ShowNextLevel(*BnechItems, integerPref::Bench_Level);
}

void GymEquipmentManager::BenchTurnOffFarm() {
    Hide(*BnechItems);
}

}  // namespace brawn
