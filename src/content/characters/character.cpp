/*
 * Turns a body model and a look into a finished character, and can dress it again later.
 * BuildCharacter loads the model first, because the later steps find its bones, faces and sockets
 * by name, and it ends with the same ApplyLook that later changes use.
 */
#include "content/characters/character.h"

#include "content/characters/clothes.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/expressions_manager.h"

namespace brawn {
namespace {

/// The one material of a part of the head, which is outlined like the body.
void Paint(GameObject& part, Color color) {
    Material& material = part.Get<MeshRenderer>()->materials.front();
    material.color = color;
    material.outline = true;
}

void Replace(GameObject& socket, const Template& model) {
    // The old model is destroyed before the new one is added, so repeated changes do not pile up.
    // An empty template leaves the socket bare.
    for (GameObject* worn : socket.Children()) DestroyImmediate(worn);
    if (model) socket.AddChild(model);
}

void AddExpressions(GameObject& character) {
    // Switches a face off and returns it, which leaves the neutral one as the face to start with.
    const auto hidden = [&](const char* name) { return &character.Require(name).SetActive(false); };
    auto& faces = character.Add<ExpressionsManager>();
    faces.neutralExp = &character.Require("Neutral");
    faces.angryExp = hidden("Angry");
    faces.cryExp = hidden("Cry");
    faces.cheerExp = {hidden("Cheer")};
    faces.introExp = hidden("Intro");
}

}  // namespace

void BuildCharacter(GameObject& object, const CharacterLook& look) {
    object.SetLocalScale(kCharacterScale);
    BuildModel(object, BodyFile(look.body));
    object.Add<BlobShadow>().caster = &object.Require("Hips");
    AddExpressions(object);
    ApplyLook(object, look);
}

void AddBulk(GameObject& character) {
    // The centre lies at half the height of 1.9, so the capsule's foot rests on the character's
    // origin.
    character.Add<CapsuleCollider>(0.35f, 1.9f, kUp * 0.95f);
}

void ApplyLook(GameObject& character, const CharacterLook& look) {
    auto& body = *character.Require("Body").Get<SkinnedMeshRenderer>();
    // The mesh is chosen by body type as well as kit, but the skeleton is not rebuilt, so the look
    // must keep the body the character was built with.
    body.mesh = DressedBody(look.body, look.kitStyle);
    body.materials[kSkinSlot].color = look.skin;
    body.materials[kKitSlot].color = look.kit.main;
    body.materials[kTrimSlot].color = look.kit.trim;
    body.materials[kShoeSlot].color = look.kit.shoes;
    body.SetBlendShapeWeight(0, look.muscle);

    Paint(character.Require("Face"), look.skin);
    for (GameObject* style : character.Require("Hair").Children()) {
        // The enum value is the child's index: Afro is 3 and shows the fourth child. Hidden styles
        // are painted too.
        style->SetActive(style->SiblingIndex() == static_cast<int>(look.hair));
        Paint(*style, look.hairColor);
    }
    // Tall hair under gear that covers it gives way to the flat version. Exactly one of the two
    // nodes is active, and short hair keeps its style under a hat.
    const bool flattened = IsTall(look.hair) && CoversHair(look.headGear);
    character.Require("Hair").SetActive(!flattened);
    Paint(character.Require("FlatHair").SetActive(flattened), look.hairColor);
    Replace(character.Require("HeadGear"), HeadGearModel(look.headGear, look.hair));
    Replace(character.Require("Detail"), DetailModel(look.detail));
}

}  // namespace brawn
