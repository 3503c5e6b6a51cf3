#include "content/stages/arena.h"

#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace brawn {
namespace {

/// Swings a spotlight to and fro about its lamp.
class Searchlight final : public Component {
public:
    void Start() override {
        constexpr float kSwing = 9;
        const Quat aim = Owner().LocalRotation();
        const auto swing = [this, aim](float roll) { Owner().SetLocalRotation(Euler(0, 0, roll) * aim); };
        const float from = Owner().SiblingIndex() % 2 ? kSwing : -kSwing;
        Tween::Value(*this, from, -from, 1.8f, swing)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    }
};

void BuildArena(GameObject& root) {
    BuildModel(root, "models/stages/arena.glb");
    for (GameObject* piece : root.Children()) {
        if (piece->name != "Beam") continue;
        piece->Get<MeshRenderer>()->materials = {{.unlit = true, .blend = Material::Blend::Additive}};
        piece->Add<Searchlight>();
    }
}

}  // namespace

StageOptions ArenaStage() {
    return {.stageName = "Arena",
            .prefab = {"Arena", BuildArena},
            .ambientColor = Rgb(0xB39BE0),
            .customSkyBox = {.zenith = Rgb(0x120E38), .horizon = Rgb(0x34208A), .ground = Rgb(0x1C1650)},
            .sunDirection = kArenaSun};
}

}  // namespace brawn
