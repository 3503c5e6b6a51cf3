/*
 * Prepares the three side shows: the treasure chest, the hammer and the dance. Each spot gets its
 * video offer and its show component, and the last two then pass through a SetUp overload that
 * adds marks, cameras and an animator controller. Marks and cameras become children of the props,
 * whose origin is at ground level, so heights are measured over the ground. The props must be
 * complete beforehand, since the lid and the puck are taken from them.
 */
#include "content/stages/town_side_shows.h"

#include "content/characters/character.h"
#include "content/stages/town_plan.h"
#include "engine/animation/animation.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/world/activity_spot.h"
#include "sandbox/side_shows/dance_filler.h"
#include "sandbox/side_shows/hammer_bonus.h"
#include "sandbox/side_shows/treasure_chest.h"

namespace brawn {
namespace {

using namespace town;

constexpr const char* kClips = "models/clips/side_shows.glb";

template <class Show>
Show& AddShow(GameObject& spot) {
    // The spot must already have its ActivitySpot, or there is nothing here to show the offer.
    spot.Get<ActivitySpot>()->ShowVideoOffer();
    return spot.Add<Show>();
}

GameObject& AddMark(GameObject& parent, const char* name, Vec3 place, float yaw = 0) {
    return parent.AddChild(name, place).SetLocalRotation(Euler(0, yaw, 0));
}

// A view is only a place and a direction, with no camera of its own. The eye and target must
// differ, and not lie straight above one another, or the rotation has no defined up.
GameObject& AddView(GameObject& parent, const char* name, Vec3 eye, Vec3 target) {
    return parent.AddChild(name, eye).SetLocalRotation(LookRotation(Normalized(target - eye), kUp));
}

/// Through the right fist, with the head beyond the thumb and its face the way the knuckles point.
void BuildHeldHammer(GameObject& root) {
    GameObject& hammer = root.AddChild("Model").SetLocal(
        {{0.046f, -0.11f, 0}, LookRotation(Normalized({1, -1, 0}), kForward), Vec3{1 / kCharacterScale}});
    // The scale of one over kCharacterScale set above cancels the enlargement of the figure that
    // holds the hammer.
    BuildModel(hammer, "models/hammer.glb", "Hammer");
    hammer.Get<MeshRenderer>()->materials.front().outline = true;
}

void SetUp(HammerBonus& show, GameObject& props) {
    // The tower stands at x 120, so the mark is at 113.1, and yaw 90 turns the player along +x
    // towards it.
    show.TargetPosition = AddMark(props, "HammerMark", kHammerTower + Vec3{-6.9f, 0, 0}, 90);
    show.ExitPosition = AddMark(props, "HammerExit", Within(kHammer, -4, 7));
    show.Hammer = props.Require("Puck");
    // It is as red as the top of the scale.
    show.Hammer->Get<MeshRenderer>()->materials.front().outline = true;
    show.pad = AddMark(props, "HammerPlate", kHammerTower + Vec3{-2.4f, 1.3f, 0});
    // The puck's highest point is 1.87 times 5.5, about 10.3 above the tower's foot, so the bell's
    // mark at 12.3 lies clear above it.
    show.bell = AddMark(props, "HammerBell", kHammerTower + Vec3{-1.5f, 12.3f, 0});
    show.CameraTransform =
        AddView(props, "HammerView", kHammerTower + Vec3{-20, 11, 17}, kHammerTower + Vec3{-4.6f, 4.6f, 0});
    show.PositionZoomin =
        AddView(props, "HammerZoom", kHammerTower + Vec3{-17, 9, 14}, kHammerTower + Vec3{-4, 6.5f, 0});
    // The camera starts inactive, so that it doesn't compete with the one that follows the player.
    show.HammerCamera = props.AddChild("HammerCamera").SetActive(false);
    show.HammerCamera->Add<Camera>();
    show.heldHammer = {"HeldHammer", BuildHeldHammer};

    AnimatorBuilder b;
    // The hammer is held ready until the "Action" trigger arrives. "Swing" leads nowhere, so the
    // show must end the pose itself.
    b.State("Ready", {kClips, "HammerReady"}).To("Swing").IfTrigger("Action").Fade(0.05f);
    b.State("Swing", {kClips, "HammerSwing"});
    show.HammerController = b.Build();
}

/// Round the dancer, who stands at the origin: a move for each of his, a little down on him, so that the
/// stage fills the picture and the sky does not.
PropertyClip DanceCameraMoves() {
    constexpr Ease kEase = Ease::InOutSine;
    // The first list moves the eye and the second the point it looks at, which sinks from 6 to 3.9
    // in the first 3 seconds and then stays. The eye keeps to negative x throughout, the side the
    // dancer faces. "Lens" must match the name of the child that carries the camera.
    return PropertyClip{}.Look("Lens",
                               {{0, {-24, 8, 0}},
                                {3, {-13, 6.5f, -4}, kEase},
                                {7, {-12.5f, 5.5f, 6}, kEase},
                                {11, {-13, 8, -6}, kEase},
                                {15, {-15, 6.5f, 2}, kEase},
                                {16.6f, {-12.5f, 3.5f, 0}, kEase},
                                {18, {-14, 4, 0}}},
                               {{0, {0, 6, 0}}, {3, {0, 3.9f, 0}, kEase}});
}

void SetUp(DanceFiller& show, GameObject& props) {
    // This works out at (191.5, 1.2, 28), on top of the stage, while the exit below is on the
    // ground in front of it.
    const Vec3 mark = kDanceStage + Vec3{-1.5f, 0, 0};
    show.DanceStart = AddMark(props, "DanceMark", mark, -90);
    show.End = AddMark(props, "DanceExit", Within(kDance, -7, 7));
    // The parent stands on the dancer's mark without rotation, so the clip's keys are offsets from
    // him along the world's axes. The clip moves the child and leaves the parent in place.
    show.DanceCamera = props.AddChild("DanceCamera", mark).SetActive(false);
    show.DanceCamera->AddChild("Lens").Add<Camera>();
    show.DanceCamera->Add<Animation>(DanceCameraMoves());

    AnimatorBuilder b;
    b.State("Dance", {kClips, "Dance"});
    show.Dance = b.Build();
}

}  // namespace

void AddSideShows(GameObject& props, GameObject& spots) {
    // The lid is a node inside the chest's model, so the chest must have been built into the
    // props.
    AddShow<TreasureChest>(spots.Require("Chest")).Lid = props.Require("Lid");
    SetUp(AddShow<HammerBonus>(spots.Require("Hammer")), props);
    SetUp(AddShow<DanceFiller>(spots.Require("Dance")), props);
}

}  // namespace brawn
