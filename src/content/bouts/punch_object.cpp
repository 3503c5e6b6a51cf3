/*
 * Sets up a mini-game in which a fighter punches a target that drops in from above.
 * BuildPunchObject() first registers the fighter and its animator under the manager's resource
 * names and chooses the stage, then adds the ground, spawn points, cameras and interface. The
 * manager receives the targets as templates. Each target carries its own body, collider and swing
 * animation, and whether its model has a "Hinge" decides which kind of swing it gets.
 */
#include "content/bouts/punch_object.h"

#include "battles/bout/bout.h"
#include "battles/punch_object/mini_game_cam_controller.h"
#include "battles/punch_object/mini_game_damage_handler.h"
#include "battles/punch_object/mini_game_module_manager.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "battles/punch_object/model_handler.h"
#include "content/characters/character.h"
#include "content/stages/arena.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using Manager = MiniGameModuleManager;

constexpr const char* kTargets = "models/punch_object/targets.glb";
constexpr const char* kClips = "models/punch_object/clips.glb";

// The fighter faces +x, and a straight arm reaches just into the target's box.
constexpr Vec3 kPlayerSpot{-3.2f, 0, 0};
constexpr Vec3 kTargetSpot{2.1f, 0, 0};
// Half of 3.8 is 1.9, so the near face of the box stands at x = 2.1 - 1.9 = 0.2, which is 3.4 from
// the fighter. Changing the width or either spot changes the reach a punch needs.
constexpr Vec3 kTargetSize{3.8f, 7, 3};
constexpr float kDropHeight = 22;
/// On the punching machine.
constexpr Vec3 kReadOut{0, 7.9f, -1.36f};

StageOptions Fairground() {
    return {.stageName = "Fairground",
            .prefab = ModelTemplate("models/punch_object/fairground.glb"),
            .music = {"sounds/music_duel.wav"},
            .fog = false,
            .ambientColor = Rgb(0xC4BCE6),
            .customSkyBox = Sky{Rgb(0x1E8BFF), Rgb(0xC9F0FF), Rgb(0xC9F0FF)},
            .sunDirection = kArenaSun};
}

AnimatorController FighterController() {
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Ready"}).To("Defeat").If("Defeat").Fade(0.3f);
    // The blend runs from strong to weak: 1 is the heavy punch and 3 the weak one. Whichever is
    // played, the state then goes back to "Idle".
    b.Blend("Blend Tree", "Blend", {{1, {kClips, "Heavy"}}, {2, {kClips, "Medium"}}, {3, {kClips, "Weak"}}})
        .Then("Idle");
    b.State("victroyState", {kClips, "Victory"});
    b.State("Defeat", {kClips, "Defeat"});
    return b.Build();
}

void BuildFighter(GameObject& root) {
    // Spawned without an animator controller; the fighter's own is registered separately, under
    // kControllerResource.
    GameObject& body = Bout::SpawnPlayer(root, Vec3{0}, 0, {});
    // Back at the world's scale, so that the hand's collider is the size of a fist.
    body.Require("RightHand").AddChild(Manager::kHandNames[0]).SetLocalScale(1 / kCharacterScale);
}

/// Tips `object` by `degrees` about z, and lets it swing to rest, back past upright by `rebound` of that.
AnimatorController Swing(const char* state, const char* object, float degrees, float rebound) {
    Curve<Vec3> keys{{0, Vec3{0}}, {0.09f, {0, 0, degrees}, Ease::OutQuad}};
    // Each pass adds a key 0.2 s after the last. With 55 degrees and a rebound of 0.5, the object
    // peaks at 55 at 0.09 s, then goes through -27.5, 16.5 and -6.6 and rests at 0 at 0.89 s.
    for (const float share : {-rebound, 0.6f * rebound, -0.24f * rebound, 0.0f})
        keys.push_back({keys.back().time + 0.2f, {0, 0, degrees * share}, Ease::InOutSine});
    AnimatorBuilder b;
    // The first state has no clip, so the object stays as it is until the swing is played.
    b.State("Still");
    b.State(state, PropertyClip{}.Rotation(object, keys));
    return b.Build();
}

Text& AddReadOut(GameObject& machine) {
    GameObject& display = machine.AddChild("Score", kReadOut);
    display.tag = "TMP";
    display.Add<Canvas>(Canvas::Space::World);
    display.Add<RectTransform>().size = {300, 150};
    return kit::Label(display, kit::Center(0, 0, 290, 150), "000", kit::kTitle.Colored(palette::kGo));
}

void BuildTarget(GameObject& root, const std::string& node) {
    // The model sits in a child so that a standing target can rock it by the name "Model" while
    // the collider and body on the root stay upright.
    BuildModel(root.AddChild("Model"), kTargets, node);
    // Raised by half its height, 3.5, so that the bottom of the box is level with the root's
    // origin.
    root.Add<BoxCollider>(kTargetSize, kUp * (kTargetSize.y / 2));
    auto& body = root.Add<Rigidbody>();
    body.mass = 3;
    // Only height is left free: the target can fall to the ground, but a punch cannot push or
    // topple its body.
    body.constraints = Rigidbody::FreezeRotation | Rigidbody::FreezePositionX | Rigidbody::FreezePositionZ;
    auto& target = root.Add<modelHandler>();
    target.rb = body;
    // A hinged model swings only that part and gets a score display. Any other rocks as a whole,
    // by 13 degrees the opposite way, and gets none.
    if (root.Find("Hinge")) {
        target.ballAnim = root.Add<Animator>(Swing("hitBaloon", "Hinge", 55, 0.5f));
        target.scoreText = AddReadOut(root);
    } else {
        // A standing target rocks back only a little: any more, and it leans into the fist that is still out.
        target.modelAnim = root.Add<Animator>(Swing("HitModelAnimation", "Model", -13, 0.15f));
    }
}

Manager::ModelObjects Target(const char* node, const char* title) {
    // The builder keeps the bare pointer `node`, so callers must pass text that outlives the
    // template, as string literals do.
    return {
        {node, [node](GameObject& root) { BuildTarget(root, node); }}, ModelTemplate(kTargets, node), title};
}

void AddCameras(GameObject& root, MiniGameCamController& cameras) {
    constexpr Vec3 kOpening{9, 5, -15}, kOpeningAim{-1, 7, 0};
    // Near enough that the fighter and the target fill the picture under the title.
    constexpr Vec3 kRest{-0.5f, 6.5f, -19}, kRestAim{-0.3f, 3.8f, 0};
    constexpr float kSwoopSeconds = 1.5f;
    AnimatorBuilder b;
    b.State("Waiting");
    b.State(MiniGameCamController::kIntroState,
            PropertyClip{}.Look("", {{0, kOpening}, {kSwoopSeconds, kRest, Ease::InOutSine}},
                                {{0, kOpeningAim}, {kSwoopSeconds, kRestAim, Ease::InOutSine}}))
        .OnExit(MiniGameCamController::DisableAnimator)
        .Then("Waiting");
    // Placed at the first key of the swoop, so the picture does not jump when the intro starts.
    // Leaving the intro state switches the animator off, which frees the camera for other code to
    // move.
    GameObject& main = root.AddChild("MiniGameCamera", kOpening).LookAt(kOpeningAim);
    cameras.mainCam = main.Add<Camera>();
    cameras.mainCam->fieldOfView = 54;
    cameras.camAnim = main.Add<Animator>(b.Build());

    // kReadOut is relative to the machine, so this sum holds for a target that has landed, not one
    // still at its spawn height.
    const Vec3 readOut = kTargetSpot + kReadOut;
    cameras.statsCam = root.AddChild("StatsCamera", readOut + Vec3{-2, -1, -10}).LookAt(readOut - kUp * 0.6f);
    // Inactive at first. Its depth of 1 is there to draw it over the main camera once it is
    // switched on.
    cameras.statsCam->SetActive(false).Add<Camera>().depth = 1;
}

void BuildPunchObject(GameObject& root) {
    Resources::Register(Manager::kPlayerResource, Template{"Fighter", BuildFighter});
    Resources::Register(Manager::kControllerResource, FighterController());
    // The stage has to be set before its music is fetched on the next line and before BuildStage()
    // below.
    Vexa::SetStage(Fairground());
    Vexa::PlayMusic(Vexa::GetStage()->music);

    root.Add<Bout>();
    Bout::BuildStage(root);
    GameObject& ground = root.AddChild("Ground");
    ground.layer = modelHandler::kGroundLayer;
    // Ten thick and centred 5 below, so its top is at height 0, where the fighter stands and the
    // targets come to rest.
    ground.Add<BoxCollider>(Vec3{120, 10, 60}, Vec3{0, -5, 0});

    auto& game = root.Add<Manager>();
    game.playerSpawnPos = root.AddChild("PlayerSpawn", kPlayerSpot).SetLocalRotation(Euler(0, 90, 0));
    game.modelSpawnPos = root.AddChild("ModelSpawn", kTargetSpot + kUp * kDropHeight);
    game.victroyParticles = effects::AddHidden(root, effects::Confetti(), kPlayerSpot / 2.0f);
    game.modelObjects = {Target("Machine", "Punching machine"), Target("Dispenser", "Drinks dispenser"),
                         Target("Barrel", "Barrel"), Target("Locker", "Locker")};
    root.Add<MiniGameDamgeHandler>();
    AddCameras(root, root.Add<MiniGameCamController>());
    BuildMiniGameHud(root.Add<MiniGameUiListiner>(), game);
}

}  // namespace

Template PunchObjectTemplate() {
    return {"PunchObjectMiniGame", BuildPunchObject};
}

}  // namespace brawn
