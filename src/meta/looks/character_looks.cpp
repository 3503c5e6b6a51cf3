/*
 * Dresses bodies in one of several looks. CharacterLooks::Apply does the painting for both
 * PlayerSetter, which also stores the choice in the profile, and RandomSkinPlayer, which draws one
 * at random; RandomProp is separate and switches on a random child.
 */
#include "meta/looks/character_looks.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr int kClothesSlot = 1;
/// The muscle of look `a` is this times `a + 1`.
constexpr float kMusclePerLook = 10;

}  // namespace

void CharacterLooks::Apply(int k) const {
    if (k < 0 || k >= Count()) return;
    const Color skin = SkinMat.at(k);
    if (Skin) Skin->materials.front().color = skin;
    if (Face) Face->materials.front().color = skin;
    // All hair goes off before one goes on: two looks may share an object, which a single pass
    // could switch off again.
    for (const Ref<GameObject>& hair : Hair) {
        if (hair) hair->SetActive(false);
    }
    // A look with no hair ends here, bald but painted.
    if (!Hair[k]) return;
    Hair[k]->SetActive(true);
    if (auto* renderer = Hair[k]->Get<MeshRenderer>()) renderer->materials.front().color = HairMat.at(k);
}

void PlayerSetter::ChangePlayer(int val) {
    looks.Apply(val);
    GameConstants::SetCurrentPlayer(val);
    const std::string& id = Vexa::GetCharacterID(val);
    GameConstants::UnlockItem(GameConstants::OwnershipKey(id), true);
    GameAnalyticsManager::LogEvent("CharacterUnlock", "Character ID", id);
}

void RandomSkinPlayer::OnEnable() {
    Draw();
}

void RandomSkinPlayer::Draw() {
    if (looks.Count() == 0) return;
    const int a = Random::Range(0, looks.Count());
    looks.Apply(a);
    if (looks.Skin && !Clothes.empty()) looks.Skin->materials.at(kClothesSlot).color = Random::Pick(Clothes);
    // Look 2 gets a weight of 30 and the label 3.
    if (looks.Skin) looks.Skin->SetBlendShapeWeight(0, kMusclePerLook * static_cast<float>(a + 1));
    if (Tp) Tp->text = std::to_string(a + 1);
}

void RandomProp::Start() {
    if (!BackContainer || BackContainer->ChildCount() == 0) return;
    std::vector<GameObject*> alternatives = BackContainer->Children();
    // Switches none off, so the other children must start switched off.
    Random::Pick(alternatives)->SetActive(true);
}

}  // namespace brawn
