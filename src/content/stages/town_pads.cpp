/*
 * Puts parts of the town up for sale. A pad or a patch gets a coin lock with a name, a price and
 * the activity spot it holds back; a patch also has a barrier across its gate. The spots are
 * looked up among the activities, so those must have been added first.
 */
#include "content/stages/town_pads.h"

#include "content/stages/town_plan.h"
#include "engine/physics/solids.h"
#include "engine/render/build_model.h"
#include "framework/world/sandbox_origin.h"
#include "sandbox/unlocking/zones.h"

namespace brawn {
namespace {

using namespace town;

void Sell(CoinLock& lock, const std::string& name, int price, GameObject& spot) {
    lock.Name = name;
    lock.TotalCash = price;
    lock.InactiveObjects = {spot};
}

void AddZone(GameObject& pads, const std::string& name, int price, GameObject& spot, const char* icon) {
    // The spot's local position can be used for the pad only because "Pads" and "Activities" are
    // both children of the world with the same offset.
    Sell(AddCoinPad(pads, name + "Pad", spot.LocalPosition(), icon).Add<ZoneUnlocking>(), name, price, spot);
}

void AddPatch(GameObject& pads, const std::string& name, int price, GameObject& spot, const char* icon,
              Vec3 padPlace, const Plot& gate) {
    // The lock sits on the patch node and the pad is its child. The patch stays at its parent's
    // origin, so the pad's place is still read in the same coordinates.
    auto& patch = pads.AddChild(name + "Patch").Add<PatchZone>();
    Sell(patch, name, price, spot);
    AddCoinPad(patch.Owner(), name + "Pad", padPlace, icon);

    GameObject& barrier = pads.AddChild(name + "Barrier", Within(gate, 0));
    // The barrier's model runs along x. The farm gate measures 1 by 12, longer in z, so it is
    // turned by 90.
    barrier.SetLocalRotation(Euler(0, gate.size.x > gate.size.y ? 0 : 90, 0));
    BuildModel(barrier, "models/town_props.glb", name + "Barrier");
    AddSolids(barrier);
    patch.Barriers = {barrier};
}

}  // namespace

void AddTownPads(GameObject& world) {
    const GameObject& spots = world.Require("Activities");
    GameObject& pads = world.AddChild("Pads", kUp * kGroundHeight);
    AddZone(pads, "Hammer", 500, spots.Require("Hammer"), "hammer");
    AddZone(pads, "Dance", 800, spots.Require("Dance"), "dance");
    // The bench stands open from the first launch; what an earlier game had paid toward its fence goes back.
    auto& bench = pads.AddChild("BenchPatch").Add<OpenedPatch>();
    bench.Name = "Bench";
    bench.title = "The bench";
    // The pad is named "FarmPad", and the walkers look it up by that name.
    AddPatch(pads, "Farm", 4000, spots.Require("FarmPushUps"), "farm", kFarmGatePad, kFarmGate);
}

}  // namespace brawn
