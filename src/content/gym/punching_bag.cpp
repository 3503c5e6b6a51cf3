/*
 * Assembles the punching bag mode: two bags described as characters, a corner of the gym as their
 * stage, and the buttons and offer around them. BuildMode puts the mode on the template's root and
 * fills in its fields; the bags and the corner are handed over as prefabs, whose build functions
 * hold the recipe for the models. A built bag swings by itself, since its BagSwing listens to
 * Vexa::OnHit and turns its own node each frame.
 */
#include "content/gym/punching_bag.h"

#include "content/gym/bag_corner.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "framework/effects/effects.h"
#include "framework/fight/blendshapes_manager.h"
#include "framework/hub/vexa.h"
#include "sandbox/punching_bag/punching_bag_mode.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/training/training_layout.h"

namespace brawn {
namespace {

using kit::Call;

constexpr const char* kBags = "models/punching_bags.glb";

/// A pendulum that every hit pushes away from the fighter.
class BagSwing final : public Component {
public:
    void Awake() override {
        // The arguments of the event are ignored, so every hit pushes alike. From rest, one hit
        // gives a speed of 130; a second one straight after it would make 260 and is held at 160.
        Vexa::OnHit.Subscribe(*this, [this](auto&&...) { speed_ = std::min(speed_ + kPush, kFastest); });
    }
    void Update() override {
        // The speed is brought up to date first and the angle then moves by the new speed, which
        // keeps the swing from growing by itself at usual frame rates. After one hit at rest and a
        // frame of 1/60 s, the speed falls from 130 to about 119 and the angle becomes about 2
        // degrees.
        speed_ -= (kStiffness * angle_ + kDamping * speed_) * Time::DeltaTime();
        angle_ += speed_ * Time::DeltaTime();
        Owner().SetLocalRotation(Euler(angle_, 0, 0));
    }

private:
    // In degrees and seconds.
    static constexpr float kPush = 130;
    static constexpr float kFastest = 160;
    // With this damping, a swing there and back takes about 0.7 seconds, and within one second it
    // shrinks to under a tenth.
    static constexpr float kStiffness = 90;
    static constexpr float kDamping = 5;

    float angle_ = 0;
    float speed_ = 0;
};

// The build function keeps the bare pointer, so `model` must outlive the prefab, as a literal
// does. It must also name a node in the bags' file, and it doubles as the character's ID.
CharacterInfo Bag(const char* model) {
    const auto build = [model](GameObject& root) {
        root.AddChild(ModelTemplate(kBags, "Gallows"));
        // The bag's node sits at the hook, so that turning it swings the bag from there and not
        // about its middle.
        GameObject& bag = root.AddChild(ModelTemplate(kBags, model), kUp * kBagHookHeight);
        auto& sack = *bag.Get<SkinnedMeshRenderer>();
        sack.materials.front().outline = true;
        bag.Add<BagSwing>();
        root.Add<BlobShadow>().radius = 1.9f;
        root.Add<BlendshapesManager>().meshObjects = {sack};
    };
    return {.characterID = model,
            .characterName = "Bag",
            .characterPrefab = {model, build},
            .isPunchingBag = true};
}

/// Stays round the fighters, wherever the match puts the stage's root.
class AtTheOrigin final : public Component {
public:
    void Start() override { Owner().SetPosition(Vec3{0}); }
};

StageOptions Corner() {
    const auto build = [](GameObject& root) {
        // The component goes on the scenery and not on the root, which stays wherever the match
        // puts it.
        root.AddChild(ModelTemplate("models/stages/bag_corner.glb")).Add<AtTheOrigin>();
    };
    return {.stageName = "SandBox", .prefab = {"SandBox", build}, .sunDirection = kBagCornerSun};
}

void BuildMode(GameObject& root) {
    // The town's own station is gone with the town, and this one answers for it.
    root.Add<PunchingController>();
    auto& mode = root.Add<PunchingBagMode>();
    mode.Name = root.name;
    mode.isPunchingBag = true;
    mode.punchingBag = Bag("HeavyBag");
    mode.altPunchingBag = Bag("Pineapple");
    mode.corner = Corner();
    mode.newModeParticle = effects::AddHidden(root, effects::Aura());

    // The buttons call methods of the mode, so it has to exist before them.
    const GymButtons buttons = AddGymButtons(mode, Call<&PunchingBagMode::GoBack>(mode),
                                             Call<&PunchingBagMode::ShowAdForAutoClick>(mode));
    mode.autoPunch = buttons.autoPunch;
    mode.autoTapTimer = buttons.autoTapTimer;
    const Template facingFront{
        "Pineapple", [](GameObject& stand) {
            // The turn is on a child, which leaves the stand's own rotation free for whoever shows
            // it.
            stand.AddChild(ModelTemplate(kBags, "Pineapple")).SetLocalRotation(Euler(0, 235, 0));
        }};
    AddVariationOffer(mode, Call<&PunchingBagMode::ShowAdForVariation>(mode),
                      {"Fruit punch", "This pineapple has it coming. Yours to keep!", facingFront});
}

}  // namespace

Template PunchingBagTemplate() {
    return {"PunchingBag", BuildMode};
}

}  // namespace brawn
