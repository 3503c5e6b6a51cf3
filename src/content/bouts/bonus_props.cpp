/*
 * Builds the breakable props of the bonus level, and a still picture of each. A prop is a model
 * with a "Body" that holds the intact "Full" node and hidden "Piece" nodes, all handed to `Bonus`.
 * The body starts kinematic; once it is released, a spring pulls it back along z and tilts it to
 * match.
 */
#include "content/bouts/bonus_props.h"

#include "battles/slap/bonus.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/build_model.h"
#include "engine/scene/game_object.h"
#include "framework/palette.h"

namespace brawn {
namespace {

/// Pulls the body beside it back to where it stood, and tips it as far as it has strayed.
class StandSpring final : public Component {
public:
    // The resting place is wherever the body stands at this moment, so the prop must be in
    // position before its first frame.
    void Start() override { rest_ = Owner().Position(); }
    void FixedUpdate() override {
        constexpr float kStiffness = 320;
        constexpr float kDegreesPerUnit = 45;
        Rigidbody& body = *Owner().Get<Rigidbody>();
        if (body.isKinematic) return;
        const float strayed = Owner().Position().z - rest_.z;
        // Half a unit of straying gives a force of -160 along z, and a tilt of 22.5 degrees about
        // x and -11.25 about z.
        body.AddForce({0, 0, -kStiffness * strayed});
        Owner().SetLocalRotation(Euler(kDegreesPerUnit * strayed, 0, -0.5f * kDegreesPerUnit * strayed));
    }

private:
    Vec3 rest_{0};
};

std::string ModelOf(const std::string& name) {
    return "models/bonus/" + name + ".glb";
}

ParticleSettings RunningSand() {
    return {.sprite = "particles/puff.svg",
            .duration = 1.4f,
            .burst = 24,
            .rate = 45,
            .lifetime = 0.8f,
            .radius = 0.2f,
            .worldSpace = true,
            .speed = {0.5f, 2.5f},
            .gravity = 18,
            .size = {0.25f, 0.55f},
            .colors = {palette::kSand, Rgb(0xF2C46B)}};
}

void BuildProp(GameObject& prop, const std::string& name) {
    BuildModel(prop, ModelOf(name));
    GameObject& body = prop.Require("Body");
    body.SetSiblingIndex(0);
    Rigidbody& rigid = body.Add<Rigidbody>();
    rigid.isKinematic = true;
    rigid.useGravity = false;
    rigid.horizontalDrag = 7;
    // Leaves only movement along z to the physics. Rotation is frozen because StandSpring sets it
    // directly.
    rigid.constraints = Rigidbody::FreezeAll & ~Rigidbody::FreezePositionZ;
    body.Add<StandSpring>();

    Bonus& bonus = prop.Add<Bonus>();
    bonus.Full = body.Require("Full");
    for (GameObject* piece : body.Children()) {
        if (piece->name != "Piece") continue;
        bonus.SmallObjects.emplace_back(piece->SetActive(false));
        if (name == "SandBag")
            piece->AddChild("Sand", {0.4f, -0.5f, -1.4f}).Add<ParticleSystem>(RunningSand());
    }
    // The box is 2 thick and centred 1 below the origin, which puts its top face at height 0.
    prop.AddChild("Floor").Add<BoxCollider>(Vec3{80, 2, 80}, Vec3{0, -1, 0});
}

}  // namespace

Template BonusPropTemplate(const std::string& name) {
    // Captures the name by value, as the builder can run after the caller's string is gone.
    return {name, [name](GameObject& prop) { BuildProp(prop, name); }};
}

PropPicture BonusPropPicture(const std::string& name) {
    const auto build = [name](GameObject& model) {
        // A picture turns its model round, as people face +z.
        BuildModel(model.AddChild("Prop").SetLocalRotation(Euler(0, 145, 0)), ModelOf(name), "Full");
    };
    return {{name, build}, {}};
}

}  // namespace brawn
