/*
 * Builds a baked stage and sets it moving. BuildModel makes the nodes first, then the root's
 * direct children are matched by name and given a component whose Start launches an endless tween.
 * Nothing has to drive the pieces afterwards, and most of them use their sibling index to fall out
 * of step with their neighbours.
 */
#include "content/stages/stage_scenery.h"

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
        // The roll is applied to the aim saved at the start, not to the current rotation, so the
        // swing can't drift.
        const auto swing = [this, aim](float roll) { Owner().SetLocalRotation(Euler(0, 0, roll) * aim); };
        // Even siblings start at -9 and odd ones at 9, so neighbouring beams swing opposite ways.
        const float from = Owner().SiblingIndex() % 2 ? kSwing : -kSwing;
        Tween::Value(*this, from, -from, 1.8f, swing)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    }
};

/// Makes a group of spectators jump, each group at its own pace.
class Cheering final : public Component {
public:
    void Start() override {
        constexpr float kJump = 0.45f;
        // This replaces the whole local position, so a crowd whose node is not at its parent's
        // origin would be moved there.
        const auto lift = [this](float height) { Owner().SetLocalPosition({0, height, 0}); };
        Tween::Value(*this, 0.0f, kJump, 0.24f + 0.07f * float(Owner().SiblingIndex() % 3), lift)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    }
};

/// One of three groups of lamps, which go dark in turn.
class Flashing final : public Component {
public:
    void Start() override {
        constexpr int kGroups = 3;
        constexpr float kBeat = 0.45f;
        const auto light = [this](float beats) {
            // At 1.7 beats the left side is 1, so siblings 1, 4 and 7 are dark. The modulo also
            // folds the tween's end value, 3, back to group 0.
            Owner().Get<MeshRenderer>()->SetEnabled(int(beats) % kGroups != Owner().SiblingIndex() % kGroups);
        };
        Tween::Value(*this, 0, kGroups, kGroups * kBeat, light).SetLoops(Tween::kForever);
    }
};

class Revolving final : public Component {
public:
    void Start() override {
        const auto turn = [this](float yaw) { Owner().SetLocalRotation(Euler(0, yaw, 0)); };
        Tween::Value(*this, 0, 360, 8, turn).SetLoops(Tween::kForever);
    }
};

}  // namespace

Template StageScenery(const std::string& name, std::string model) {
    return {
        name, [model](GameObject& root) {
            BuildModel(root, model);
            for (GameObject* piece : root.Children()) {
                if (piece->name == "Crowd") piece->Add<Cheering>();
                if (piece->name == "Lights") piece->Add<Flashing>();
                if (piece->name == "MirrorBall") piece->Add<Revolving>();
                if (piece->name != "Beam") continue;
                // The baked materials are replaced, so that the beam adds its light to what lies
                // behind it and takes no shading.
                piece->Get<MeshRenderer>()->materials = {{.unlit = true, .blend = Material::Blend::Additive}};
                piece->Add<Searchlight>();
            }
        }};
}

}  // namespace brawn
