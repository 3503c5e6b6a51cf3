#include "content/stages/beach.h"

#include "content/characters/character.h"
#include "content/characters/roster.h"
#include "content/stages/beach_plan.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/narrow_gaps.h"
#include "engine/physics/solids.h"
#include "engine/render/build_model.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "framework/world/activity_spot.h"
#include "framework/world/sandbox_origin.h"
#include "meta/looks/character_looks.h"
#include "sandbox/scenery/duck_for_camera.h"
#include "sandbox/world/portal.h"
#include "sandbox/world/scenery_motion.h"

namespace brawn {
namespace {

using namespace palette;

constexpr CharacterLook kSunbatherLooks[]{
    {BodyType::Heavy, Rgb(0xFFA98C), HairStyle::Strongman, Rgb(0x6B4226), {kPlayer, kCoin, kCoin}, 20},
    {BodyType::Woman, Rgb(0xC98A5B), HairStyle::Bob, kInk, {kGo, kWhite, kWhite}, 30}};
/// His hair is one of the playable characters' styles, so that the look drawn for him replaces it.
constexpr CharacterLook kPoserLook{
    BodyType::Fighter, Rgb(0xDE9457), HairStyle::Quiff, Rgb(0xFFE27A), {kPink, kWhite, kPlayer}, 140};
/// What the contestant of the beach's muscle show may come in.
constexpr Color kTrunks[]{kPink, kVideo, kGo, kOrange, kDanger};
/// From the sand to the middle of his number, above his head.
constexpr float kNumberHeight = 9.6f;

GameObject& Put(GameObject& object, const beach::Place& place) {
    return object.SetLocalPosition(place.position).SetLocalRotation(Euler(0, place.yaw, 0));
}

/// Someone who does one thing all day, and cannot be walked through.
GameObject& AddBeachgoer(GameObject& sand, const beach::Place& place, const CharacterLook& look,
                         Motion pastime, Vec3 bulk) {
    GameObject& figure = Put(sand.AddChild("Beachgoer"), place);
    BuildCharacter(figure, look);
    AnimatorBuilder b;
    b.State("Pastime", std::move(pastime)).Loop();
    figure.Add<Animator>(b.Build());
    figure.Add<BoxCollider>(bulk, kUp * bulk.y / 2.0f);
    return figure;
}

/// The poser is a contestant of a muscle show: a different one, with his number, at every visit.
void AddContestant(GameObject& sand) {
    using namespace kit;
    GameObject& poser =
        AddBeachgoer(sand, beach::kPoser, kPoserLook, {"models/clips/basic.glb", "Flex"}, {0.8f, 1.9f, 0.5f});
    auto& contestant = poser.Add<RandomSkinPlayer>();
    contestant.looks = LooksOn(poser);
    contestant.Clothes = {std::begin(kTrunks), std::end(kTrunks)};

    GameObject& number = sand.AddChild("ContestNumber", beach::kPoser.position + kUp * kNumberHeight);
    number.Add<Canvas>(Canvas::Space::World).billboard = true;
    number.Add<RectTransform>().size = {240, 240};
    Dress(Group(number), kDiscSkin, kPanel);
    contestant.Tp = Label(number, Center(0, 6, 180, 180), "", kTitle.Colored(kInk));
}

void AddSurf(GameObject& scenery) {
    for (int line = 0; line < beach::kSurfLines; ++line)
        scenery.Require("Surf " + std::to_string(line)).Add<Wash>(0.15f * line);
    auto& waves = scenery.Add<AudioSource>(AudioClip{"sounds/waves.wav"});
    waves.loop = waves.playOnAwake = true;
    scenery.Add<EffectsVolume>();
}

void BuildBeach(GameObject& root) {
    GameObject& sand =
        root.AddChild("Sand", Vec3{kPlayerStart.x, kGroundHeight, kPlayerStart.z} - kBeachOrigin);
    sand.Add<BoxCollider>(Vec3{300, 2, 300}, Vec3{0, kFloorHeight - kGroundHeight - 1, 0});

    GameObject& scenery = sand.AddChild("Scenery");
    BuildModel(scenery, "models/beach.glb");
    AddSolids(scenery);
    DuckForCamera::AddToSinkingNodes(scenery);
    AddSurf(scenery);

    for (std::size_t i = 0; i < std::size(beach::kSunbathers); ++i)
        AddBeachgoer(sand, beach::kSunbathers[i], kSunbatherLooks[i],
                     {"models/clips/ambient.glb", "Sunbathe"}, {1, 1, 2});
    AddContestant(sand);
    CloseNarrowGaps(sand, kFighterWidth, kFighterHeight);
    GameObject& gateway = sand.AddChild("Gateway");
    gateway.Add<DuckForCamera>(DuckForCamera::kSunkScale);
    Put(gateway.AddChild(PortalSwirl()), beach::kPortal);
    ActivitySpot::Build(sand, "Portal", beach::kPortalMat, {"town", "", kOrange})
        .Owner()
        .Add<PortalSandbox>();
    // The ring and its sign say where it leads, and a marker would only cover the swirl.
    sand.Require("Marker").SetActive(false);
}

}  // namespace

StageOptions BeachStage() {
    return {.stageName = "Beach", .prefab = {"Beach", BuildBeach}};
}

}  // namespace brawn
