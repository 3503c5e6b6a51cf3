/*
 * Ties body parts to a character's bones by name. `On` builds the table the first time and keeps
 * it on the character, and `GetTransform` searches it.
 */
#include "framework/fight/hit_boxes_script.h"

namespace brawn {
namespace {

constexpr std::pair<BodyPart, const char*> kBones[] = {
    {BodyPart::head, "Head"},           {BodyPart::upperTorso, "Chest"},    {BodyPart::lowerTorso, "Hips"},
    {BodyPart::leftHand, "LeftHand"},   {BodyPart::rightHand, "RightHand"}, {BodyPart::leftFoot, "LeftFoot"},
    {BodyPart::rightFoot, "RightFoot"}, {BodyPart::root, "Root"},
};

}  // namespace

HitBoxesScript& HitBoxesScript::On(GameObject& character) {
    if (auto* own = character.Get<HitBoxesScript>()) return *own;
    auto& boxes = character.Add<HitBoxesScript>();
    for (const auto& [part, name] : kBones) {
        // A missing bone gets no entry, so `GetTransform` returns null for it and callers must
        // allow for that.
        if (GameObject* bone = character.Find(name)) boxes.hitBoxes.push_back({part, bone});
    }
    return boxes;
}

GameObject* HitBoxesScript::GetTransform(BodyPart bodyPart) const {
    const auto found = std::ranges::find(hitBoxes, bodyPart, &HitBox::bodyPart);
    return found == hitBoxes.end() ? nullptr : found->position.Get();
}

}  // namespace brawn
