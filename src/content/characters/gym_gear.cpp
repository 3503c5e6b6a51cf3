#include "content/characters/gym_gear.h"

#include "content/characters/character.h"
#include "content/characters/gym_fit.h"
#include "engine/animation/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/gym_equipment_manager.h"
#include "framework/character/rack_props.h"

namespace brawn {
namespace {

// The skeleton's bind pose. The hand is the right one, in its own space.
constexpr Vec3 kChestBone{0, 1.14f, -0.01f};
constexpr Vec3 kGrip{0.046f, -0.11f, 0};
constexpr Vec3 kFingers{0.7071f, -0.7071f, 0};
constexpr Vec3 kPalm{-0.7071f, -0.7071f, 0};

constexpr float kHugeMuscle = 140;

void BuildProp(GameObject& object, const char* node) {
    BuildModel(object, kGymPropsModel, node);
    object.Get<MeshRenderer>()->materials.front().outline = true;
}

/// Gets its model when it is first shown: most characters never train.
class GymProp final : public Component {
public:
    GymProp(const char* node, GameObject* furniture) : node_(node), furniture_(furniture) {}

    void Awake() override { BuildProp(Owner().AddChild("Model"), node_); }
    void OnEnable() override { ShowFurniture(true); }
    void OnDisable() override { ShowFurniture(false); }

private:
    void ShowFurniture(bool shown) {
        if (furniture_) furniture_->SetActive(shown);
    }

    const char* node_;
    /// What stands on the floor while this is lifted.
    Ref<GameObject> furniture_;
};

/// Keeps a load on the skin of a back that thickens as it trains.
class RestsOnBack final : public Component {
public:
    RestsOnBack(SkinnedMeshRenderer* body, Vec2 depths) : body_(body), depths_(depths) {}

    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const float depth = Lerp(depths_.x, depths_.y, body_->GetBlendShapeWeight(0) / kHugeMuscle);
        Owner().SetLocalPosition(kUp * depth * kCharacterScale);
    }

private:
    Ref<SkinnedMeshRenderer> body_;
    Vec2 depths_;
};

/// From the Chest bone to the skin of the back, when lanky and when huge.
Vec2 BackDepths(BodyType body) {
    switch (body) {
        case BodyType::Heavy: return {0.19f, 0.22f};
        case BodyType::Woman: return {0.085f, 0.11f};
        case BodyType::Fighter: break;
    }
    return {0.085f, 0.175f};
}

/// Props are modelled in the world's units and face -z, so a socket scales them down and turns them round.
GameObject& AddSocket(GameObject& parent, const char* name, Vec3 position, Quat rotation = kNoRotation) {
    return parent.AddChild(name).SetLocal({position, rotation * Euler(0, 180, 0), Vec3{1 / kCharacterScale}});
}

GameObject& AddHidden(GameObject& socket, const char* node, GameObject* furniture = nullptr) {
    GameObject& prop = socket.AddChild(node).SetActive(false);
    prop.Add<GymProp>(node, furniture);
    return prop;
}

GameObject& Stock(GameObject& rack, const RackProps& props, GameObject* furniture = nullptr) {
    for (const RackProp& prop : props) AddHidden(rack, prop.node, furniture);
    return rack;
}

void AddFan(GameObject& bar, float side, const CharacterLook& look) {
    constexpr float kScale = 2.6f, kSeatX = 3.7f, kCushionTop = 0.2f;
    // Tipped back by half the lean of a squat, she rocks about the upright.
    constexpr float kRecline = 12;
    GameObject& seat =
        bar.AddChild("Seat", {side * kSeatX, kCushionTop, 0}).SetLocalRotation(Euler(-kRecline, 180, 0));
    GameObject& fan = seat.AddChild("Fan", -kUp * gym_fit::kFanSeat * kScale);
    BuildCharacter(fan, look);
    fan.SetLocalScale(kScale);
    fan.Get<BlobShadow>()->SetEnabled(false);
    fan.Require("Cheer").SetActive(true);
    AnimatorBuilder b;
    b.State("Ride", {kGymClips, side < 0 ? "RideBar" : "RideBarMirrored"});
    fan.Add<Animator>(b.Build());
}

}  // namespace

void AddGymGear(GameObject& character, const CharacterLook& look) {
    GameObject& chest = character.Require("Chest");
    GameObject& leftHand = character.Require("LeftHand");
    GameObject& rightHand = character.Require("RightHand");
    auto* body = character.Require("Body").Get<SkinnedMeshRenderer>();
    auto& gear = character.Add<GymEquipmentManager>();

    const auto onShoulders = [&](const char* name) {
        return &AddSocket(chest, name, gym_fit::kSquatBar - kChestBone);
    };
    // A bar through a fist has its +x on the thumb's side.
    const auto inFist = [](GameObject& hand, float side, const char* name) {
        return &AddSocket(hand, name, kGrip * Vec3{side, 1, 1}, Euler(0, 90, 0));
    };
    gear.equipmentManager = {{EquipmentType::rod, {&AddHidden(*onShoulders("Shoulders"), "Barbell")}},
                             {EquipmentType::dumbell,
                              {&AddHidden(*inFist(leftHand, -1, "LeftGrip"), "Dumbbell"),
                               &AddHidden(*inFist(rightHand, 1, "RightGrip"), "Dumbbell")}}};
    gear.girlPropContainer = onShoulders("GirlProps");
    // The fans have bones of the same names as the lifter's. With their branch last, a search finds his
    // first.
    for (GameObject* node = gear.girlPropContainer.Get(); node != &character; node = node->Parent())
        node->SetSiblingIndex(node->Parent()->ChildCount());
    gear.leftTrophyContainer = inFist(leftHand, -1, "LeftTrophy");
    gear.rightTrophyContainer = inFist(rightHand, 1, "RightTrophy");

    GameObject& floor = AddSocket(character, "GymFloor", Vec3{0});
    const auto onBack = [&](const char* name, const RackProps& props, float pitch, GameObject* furniture) {
        GameObject& rack =
            Stock(AddSocket(chest, name, {0, -0.025f, 0}, Euler(-pitch, 0, 0)), props, furniture);
        for (GameObject* prop : rack.Children()) prop->Add<RestsOnBack>(body, BackDepths(look.body));
        return &rack;
    };
    gear.BackContainer = onBack("BackWeights", kPushUpProps, 86, nullptr);
    gear.BackContainerFarm = onBack("FarmWeights", kFarmProps, 90, &AddHidden(floor, "Footrest"));

    // The bench's bar rides in the right hand, which presses with its fingers up and its palm to the feet.
    const Quat level = LookRotation(kPalm, kFingers);
    GameObject& bar = AddSocket(rightHand, "BenchItems", kGrip - level * kRight * gym_fit::kBenchGrip, level);
    gear.BnechItems = Stock(bar, kBenchProps, &AddHidden(floor, "Bench"));
}

Template PropGirlsTemplate() {
    return {"PropGirls", [](GameObject& bar) {
                BuildProp(bar, "FanBar");
                AddFan(bar, -1,
                       {.body = BodyType::Woman,
                        .hair = HairStyle::Ponytail,
                        .hairColor = palette::kCoin,
                        .kit = {.main = palette::kPink, .shoes = palette::kVideo}});
                AddFan(bar, 1,
                       {.body = BodyType::Woman,
                        .skin = Rgb(0xB9774E),
                        .hair = HairStyle::Bob,
                        .hairColor = Rgb(0x3A2440),
                        .kit = {.main = palette::kGo, .shoes = palette::kOrange}});
            }};
}

Template TrophyPropTemplate() {
    return {"Trophy", [](GameObject& trophy) { BuildProp(trophy, "Trophy"); }};
}

}  // namespace brawn
