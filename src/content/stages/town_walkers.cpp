#include "content/stages/town_walkers.h"

#include "content/characters/character.h"
#include "content/characters/free_roam.h"
#include "content/stages/town_plan.h"
#include "engine/animation/animator.h"
#include "framework/world/floating_icon.h"
#include "framework/world/sandbox_origin.h"
#include "sandbox/walkers/walkers.h"

namespace brawn {
namespace {

using namespace palette;
using namespace town;

constexpr CharacterLook kJogger{
    BodyType::Fighter, Rgb(0xC98A5A), HairStyle::Spikes, kInk, {kOrange, kWhite, kGo}, 60};
constexpr CharacterLook kRunner{BodyType::Woman, Rgb(0xFFD2B0),        HairStyle::Ponytail,
                                Rgb(0xD2601F),   {kGo, kWhite, kPink}, 40};

/// The street between the squats and the punching bag, which joins the two avenues.
constexpr float kCrossingX = 41.5f;
/// A mat is reached from this far in front, as props stand beside it.
constexpr float kApproach = 4;
constexpr float kStarSize = 2.2f;
/// The run clip's own pace, in units a second.
constexpr float kRunClipSpeed = 4 * kCharacterScale;

/// From the crossing, along the avenue nearest the goal, then in from the front.
std::vector<Vec3> AlongAvenues(Vec3 from, Vec3 to) {
    const float avenue = to.z < kRightAvenueZ ? kRightAvenueZ : kLeftAvenueZ;
    const float turnOff = to.x - kApproach;
    return {
        {from.x, from.y, avenue}, {turnOff, from.y, avenue}, {turnOff, from.y, to.z}, {to.x, from.y, to.z}};
}

void AddWalker(NPCSpawner& spawner, const GameObject& world, const char* name, const CharacterLook& look,
               float z, float pause) {
    GameObject& npc = spawner.Owner().AddChild(name).SetActive(false);
    BuildCharacter(npc, look);
    AddBulk(npc);
    auto& movement = npc.Add<NPCMovement>();
    npc.Add<Animator>(FreeRoamController()).speed = movement.Speed / kRunClipSpeed;
    const GameObject& spots = world.Require("Activities");
    for (const char* spot :
         {"Squats", "PunchingBag", "Curls", "Fight", "Slap", "PushUps", "FarmPushUps", "Bench"})
        movement.Activitylocations.emplace_back(spots.Require(spot));
    movement.PatchZones = {world.Require("FarmPad")};
    movement.route = AlongAvenues;
    movement.spawnerInstance = spawner;

    GameObject& star = AddFloatingIcon(spawner.Owner(), "star", kStarSize).SetActive(false);
    spawner.walkers.push_back({npc, star, {kCrossingX, kGroundHeight, z}, pause});
}

}  // namespace

void AddTownWalkers(GameObject& world) {
    auto& spawner = world.AddChild("Walkers").Add<NPCSpawner>();
    AddWalker(spawner, world, "NPC", kJogger, 56, 8);
    AddWalker(spawner, world, "NPC1", kRunner, 41, 12);
}

}  // namespace brawn
