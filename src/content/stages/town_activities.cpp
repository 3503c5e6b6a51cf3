/*
 * Lays out the town's activities: first the props, then one spot for each row of a table, then the
 * controller that makes each spot work. The steps are joined by node names, which Require looks
 * up, so a renamed row or prop must be renamed at its lookups too. Props come first because the
 * side shows and the twerk lock fetch pieces of them. Both parents are raised by the ground
 * height, so places from the plan can be used in them unchanged.
 */
#include "content/stages/town_activities.h"

#include "battles/entry/battle_zones.h"
#include "battles/punch_object/mini_game_screens.h"
#include "content/bouts/punch_object.h"
#include "content/stages/town_plan.h"
#include "content/stages/town_side_shows.h"
#include "engine/physics/collider.h"
#include "engine/render/build_model.h"
#include "framework/palette.h"
#include "framework/world/activity_spot.h"
#include "framework/world/sandbox_origin.h"
#include "sandbox/scenery/duck_for_camera.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/world/portal.h"

namespace brawn {
namespace {

using namespace palette;
using namespace town;

constexpr float kFacingCamera = 90;
// In the tower's own scaled units: 0.38 times the scale of 5.5 puts the puck about 2.1 above the
// tower's foot.
constexpr float kPuckRest = 0.38f;

// One row of the table below. The name becomes the spot's node name and is what later lookups use,
// so it must be unique; the look holds the icon, the label and the colour.
struct Activity {
    const char* name;
    Vec3 place;
    ActivitySpot::Look look;
};

// Training is blue, battles are red, and whatever costs a video is purple.
const Activity kActivities[]{
    {"Squats", Within(kSquats, 0), {"squat", "Squats", kPlayer}},
    {"PunchingBag", Within(kPunchingBag, -2.5f), {"punching_bag", "Punch", kPlayer}},
    {"Curls", Within(kCurls, 0), {"dumbbell", "Curls", kPlayer}},
    {"PushUps", Within(kPushUps, 0), {"push_up", "Push-ups", kPlayer}},
    {"Bench", Within(kBench, 0), {"bench", "Bench", kPlayer}},
    {"FarmPushUps", Within(kFarmPushUps, 0), {"farm", "Push-ups", kPlayer}},
    {"Fight", Within(kFightRing, -9, -4), {"glove", "Fight", kDanger}},
    {"Slap", Within(kSlap, -6), {"slap", "Slap", kDanger}},
    {"Sumo", Within(kSumo, -7.8f), {"sumo", "Sumo", kDanger}},
    {"ArmWrestle", Within(kArmWrestle, -4.5f), {"arm_wrestle", "Arm wrestle", kVideo}},
    {"Twerk", Within(kTwerk, -5.5f), {"twerk", "Twerk", kDanger}},
    {"PunchObject", Within(kPunchObject, -2.5f), {"target", "Smash", kOrange}},
    {"Hammer", kHammerPad, {"hammer", "Hammer", kVideo}},
    {"Dance", kDancePad, {"dance", "Dance", kVideo}},
    {"Chest", Within(kChest, -2.8f), {"chest", "Treasure", kVideo}},
    {"Portal", Within(kPortal, -1.6f, 3), {"beach", "Beach", kOrange}},
    {"LockedSumo", Within(kSumo, -7.8f), {"sumo", "Sumo", kVideo}},
    {"LockedTwerk", Within(kTwerk, -5.5f), {"twerk", "Twerk", kVideo}},
};

GameObject& AddProp(GameObject& parent, const char* node, Vec3 place, float yaw = kFacingCamera) {
    GameObject& prop = parent.AddChild(node, place).SetLocalRotation(Euler({0, yaw, 0}));
    BuildModel(prop, "models/town_props.glb", node);
    return prop;
}

void AddProps(GameObject& props) {
    // The bag goes while it hangs between the camera and a player walking back past it; it still stands in
    // his way.
    GameObject& hook = props.AddChild("BagHook", kHangingBag);
    // The collider is on the hook and not on the bag, so that shrinking the bag for the camera
    // leaves it untouched. The hook hangs at 9.2, which puts the capsule's centre 4.2 above the
    // ground.
    hook.Add<CapsuleCollider>(1.3f, 8, Vec3{0, -5, 0});
    AddProp(hook, "Bag", Vec3{0}).Add<DuckForCamera>(DuckForCamera::kVanishingScale);
    AddProp(props, "Chest", kTreasureChest);
    // The box is 8 tall and centred at 4, so it stands on the ground. The twerk lock fetches this
    // collider later.
    AddProp(props, "Statue", kTwerkStatue).Add<BoxCollider>(Vec3{3.4f, 8, 3.4f}, Vec3{0, 4, 0});
    // The scale is on the tower node, so the puck below it is placed and moved in tower units.
    GameObject& tower = props.AddChild("HammerTower", kHammerTower).SetLocalScale(kHammerTowerScale);
    AddProp(tower, "Puck", kUp * kPuckRest);
}

template <class Zone>
Zone& AddVideoZone(GameObject& spot) {
    // The spot must come from ActivitySpot::Build, as its component is fetched here.
    spot.Get<ActivitySpot>()->ShowVideoOffer();
    return spot.Add<Zone>();
}

/// Puts the spot's locked twin in its place, until a video has been watched there.
template <class Zone>
Zone& Lock(GameObject& spots, const std::string& name) {
    // For "Sumo" the zone sits on "LockedSumo", but carries the plain name and holds the real
    // "Sumo" spot as its inactive object. Both rows of the table must exist, and they share one
    // place so that the swap isn't seen.
    Zone& zone = AddVideoZone<Zone>(spots.Require("Locked" + name));
    zone.Name = name;
    zone.InactiveObjects = {spots.Require(name)};
    return zone;
}

}  // namespace

void AddTownActivities(GameObject& world) {
    AddProps(world.AddChild("Props", kUp * kGroundHeight));
    GameObject& spots = world.AddChild("Activities", kUp * kGroundHeight);
    for (const auto& [name, place, look] : kActivities) ActivitySpot::Build(spots, name, place, look);

    // A feature comes alive here, by adding its `PlayerTrigger` to the object that `spots.Require` finds.
    spots.Require("Squats").Add<SquatsController>();
    spots.Require("PunchingBag").Add<PunchingController>();
    spots.Require("Curls").Add<DumbellController>();
    spots.Require("PushUps").Add<PushUpController>();
    spots.Require("FarmPushUps").Add<PushUpControllerFarm>();
    spots.Require("Bench").Add<BenchPressController>();
    // Gives "Chest", "Hammer" and "Dance" their components, and needs the props for the chest's
    // lid and the puck.
    AddSideShows(world.Require("Props"), spots);
    spots.Require("Fight").Add<FightingController>();
    spots.Require("Slap").Add<SlapController>();
    spots.Require("Sumo").Add<SumoController>();
    Lock<AdZone>(spots, "Sumo");
    spots.Require("Twerk").Add<TwerkZone>();
    // Lock returns the zone it has added, so the statue's collider can be handed over in the same
    // statement.
    Lock<TwerkController>(spots, "Twerk").Statue = world.Require("Statue").Get<BoxCollider>();
    // The arm wrestle has no locked twin: its own spot carries the video offer.
    AddVideoZone<ArmWrestleController>(spots.Require("ArmWrestle"));
    spots.Require("PunchObject").Add<PunchObjectZone>(PunchObjectTemplate());
    spots.Require("Portal").Add<PortalBeach>();
}

}  // namespace brawn
