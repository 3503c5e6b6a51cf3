/*
 * Puts kits and head gear on a character by recolouring or replacing the body's mesh and swapping
 * the model on its head. Stored choices and direct ones run through the same two methods, which
 * clamp the index and record it. An empty list leaves everything as it was.
 */
#include "framework/character/props_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr std::size_t kFirstKitSlot = 1;

int CountOf(const std::vector<PropsData>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void PropsManager::SetPlayerOneProps(std::string_view charID) {
    PlayerIndex = GameConstants::GetCurrentPlayer();
    ChangeProps(GameConstants::GetKitIndex(charID, CountOf(kits)),
                GameConstants::GetHeadGearIndex(charID, CountOf(headGear)));
}

void PropsManager::ChangeProps(int kit, int gear) {
    ChangeKit(kit);
    ChangeHeadGear(gear);
}

void PropsManager::ChangeKit(int index) {
    if (kits.empty()) return;
    kitIndex = std::clamp(index, 0, CountOf(kits) - 1);
    if (kits[kitIndex].bodyMesh) meshInfo->mesh = kits[kitIndex].bodyMesh();
    std::size_t slot = kFirstKitSlot;
    // Slot 0, the skin, is skipped. `at` throws if a kit has more colours than the body has slots
    // left; with fewer, the remaining slots keep their colours.
    for (const Color& color : kits[kitIndex].skinMat) meshInfo->materials.at(slot++).color = color;
}

void PropsManager::ChangeHeadGear(int index) {
    if (headGear.empty()) return;
    headGearIndex = std::clamp(index, 0, CountOf(headGear) - 1);
    const PropsData& gear = headGear[headGearIndex];
    // The old gear goes first, so a gear without a model leaves the head bare.
    for (GameObject* worn : headGearPosition->Children()) DestroyImmediate(worn);
    if (gear.model) Instantiate(gear.model, headGearPosition.Get());
    if (tallHair) tallHair->SetActive(!gear.hidesTallHair);
    if (flatHair) flatHair->SetActive(gear.hidesTallHair);
}

Color PropsManager::KitColor(Color otherwise) const {
    const bool dressed = meshInfo && meshInfo->materials.size() > 1;
    return dressed ? meshInfo->materials[1].color : otherwise;
}

}  // namespace brawn
