/*
 * Brings the dates into the town, the home screen and the bedroom stage. All three use the same
 * girl numbers, so a woman keeps her name and look throughout. On the terrace the women are all
 * built before they are linked to each other. The home screen and the bedroom are extended by
 * wrapping their build function: the old one runs first, then the additions go onto what it made.
 */
#include "content/dates/dates.h"

#include "content/dates/date_set.h"
#include "content/stages/town_plan.h"
#include "engine/animation/animator.h"
#include "framework/config/global_info.h"
#include "framework/world/sandbox_origin.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/dates/bed_room_module.h"
#include "sandbox/dates/circular_path_movement.h"
#include "sandbox/dates/date_collider.h"
#include "sandbox/dates/date_layout.h"

namespace brawn {
namespace {

constexpr float kLoopRadius = 3.2f;
constexpr int kLoopWaypoints = 12;
constexpr const char* kInvitations[kGirlCount]{
    "Nice arms! Can they carry a conversation?",
    "I hear you never skip leg day. Care to dance?",
    "Come round for tea. Mind the door frame!",
};

/// Neighbours go round opposite ways from different places, so that the three never look drilled.
Vec3 LoopPoint(int girlNumber, int index) {
    // Girl 1 walks the opposite way to girls 0 and 2. At index 3 of 12, girl 1 gets 110 - 90 = 20
    // degrees and girl 2 gets 220 + 90 = 310. `way` is a float, so the division keeps its
    // fraction.
    const float way = girlNumber % 2 ? -1 : 1;
    const float yaw = 110.0f * girlNumber + way * 360 * index / kLoopWaypoints;
    return town::kWomen[girlNumber].position + Euler(0, yaw, 0) * kForward * kLoopRadius;
}

DateCollider& AddWoman(GameObject& terrace, int girlNumber) {
    const Vec3 start = LoopPoint(girlNumber, 0);
    GameObject& woman = terrace.AddChild(GirlTemplate(girlNumber), start);
    // She stands on waypoint 0 and is turned towards waypoint 1, so she sets off facing the way
    // she walks.
    woman.SetLocalRotation(LookRotation(LoopPoint(girlNumber, 1) - start));
    woman.Add<Animator>(GirlStrollController());
    woman.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0}).isTrigger = true;

    auto& path = woman.Add<CircularPathMovement>();
    // The marker and the waypoints belong to the terrace, not to her. As her children, the
    // waypoints would move along with her.
    path.Pointer = AddDateMarker(terrace);
    for (int i = 0; i < kLoopWaypoints; ++i)
        path.waypoints.emplace_back(terrace.AddChild("Waypoint", LoopPoint(girlNumber, i)));

    auto& trigger = woman.Add<DateCollider>();
    trigger.GirlNumber = girlNumber;
    return trigger;
}

DateProfile ProfileOf(int girlNumber) {
    const auto pose = [girlNumber](GameObject& model) {
        GirlTemplate(girlNumber).build(model);
        model.Add<Animator>(GirlStrollController());
    };
    return {GirlName(girlNumber), kInvitations[girlNumber], {GirlName(girlNumber), pose}};
}

}  // namespace

void AddTerraceWomen(GameObject& world) {
    GameObject& terrace = world.AddChild("Women", kUp * kGroundHeight);
    std::vector<DateCollider*> women;
    for (int i = 0; i < kGirlCount; ++i) women.push_back(&AddWoman(terrace, i));
    // A second loop, because each woman needs the animators of the other two. For girl 2, (2 + 1)
    // % 3 and (2 + 2) % 3 give girls 0 and 1.
    for (int i = 0; i < kGirlCount; ++i) {
        women[i]->Girl1 = women[(i + 1) % kGirlCount]->Owner().Get<Animator>();
        women[i]->Girl2 = women[(i + 2) % kGirlCount]->Owner().Get<Animator>();
    }
}

Template WithDateScreens(Template home) {
    home.build = [buildHome = home.build](GameObject& root) {
        buildHome(root);
        std::vector<DateProfile> cast;
        for (int i = 0; i < kGirlCount; ++i) cast.push_back(ProfileOf(i));
        AddDateScreens(*root.Get<DefaultMainMenu>(), cast);
    };
    return home;
}

StageOptions BedroomStage() {
    StageOptions stage = BedroomSet();
    stage.prefab.build = [buildRoom = stage.prefab.build](GameObject& root) {
        buildRoom(root);
        auto& bedroom = root.Add<BedRoomModule>();
        for (int i = 0; i < kGirlCount; ++i) bedroom.Girls.push_back(GirlTemplate(i));
        bedroom.GirlAnimator = BedroomGirlController();
        bedroom.BoyAnimator = BedroomBoyController();
        bedroom.makeActor = AddDateActor;
        // Hidden at first, since the hearts play for as long as they are shown.
        bedroom.Particals = root.AddChild(KissHearts()).SetActive(false);
    };
    return stage;
}

}  // namespace brawn
