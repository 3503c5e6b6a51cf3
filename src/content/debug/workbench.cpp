/*
 * Opens a bench for looking at one body: a stage, a camera and a canvas with a back button, plus
 * the controls of the tool that was asked for. Opening clears away the town and the hub's screens
 * first; closing destroys the bench and has the hub return to the sandbox. The clip lists link the
 * parts: they are read from model files, become states of the body's animator and, for the clip
 * browser, fill its lines. Buttons and animator agree by name alone, so a state's name must match
 * wherever it is used.
 */
#include "content/debug/workbench.h"

#include "battles/bout/bout.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "meta/debug/scene_tools.h"

namespace brawn {
namespace {

using namespace kit;
using Clip = WeaponMasterUI::Clip;

constexpr const char* kBasic = "models/clips/basic.glb";
constexpr const char* kShowOff = "models/clips/showoff.glb";
constexpr const char* kFight = "models/clips/fight.glb";
constexpr const char* kGym = "models/clips/gym.glb";
constexpr const char* kAmbient = "models/clips/ambient.glb";
constexpr const char* kProps = "models/gym_props.glb";
/// The weapon's entrance borrows the strongman's power-up.
constexpr const char* kAppearClip = "PowerUp";
// The eye is 17 units along -z, and the body is spawned with a yaw of 180 to face it.
constexpr Vec3 kEye{0, 6.5f, -17};
constexpr Vec3 kChest{0, 4.2f, 0};
/// Turns a mark so that its right hand points at the front of the body.
constexpr float kFrontSideYaw = 90;
constexpr float kPropStartScale = 0.6f;

std::vector<Clip> ClipsOf(std::initializer_list<const char*> files) {
    std::vector<Clip> clips;
    for (const char* file : files) {
        // Clips keep the order of the files and, within a file, the model's own. `brawn::Clip` is
        // the model's type, while plain `Clip` here means the browser's.
        for (const brawn::Clip& clip : Assets::Load<Model>(file)->clips) clips.push_back({file, clip.name});
    }
    return clips;
}

// The member initialisers fill the lists, so merely declaring a `Lines` loads the clip files.
struct Lines {
    std::vector<Clip> line1 = ClipsOf({kBasic, kShowOff});
    std::vector<Clip> line2 = ClipsOf({kFight});
    std::vector<Clip> line3 = ClipsOf({kGym, kAmbient});
};

/// Every clip as a state named like it; a clip that ends goes back to the idle. The second layer moves the
/// upper body alone.
AnimatorController PreviewController(const Lines& lines) {
    AnimatorBuilder b;
    b.State("Idle", {kBasic, "Idle"});
    for (const std::vector<Clip>* line : {&lines.line1, &lines.line2, &lines.line3}) {
        for (const Clip& clip : *line) {
            // "Idle" was added above as the first state, so a listed clip of that name must not
            // add it again.
            if (clip.name == "Idle") continue;
            const Motion motion{clip.file, clip.name};
            AnimatorState& state = b.State(clip.name, motion);
            // A looping clip has no end to leave from, so it plays on until another state is
            // chosen.
            if (!motion.Loops()) state.Then("Idle");
        }
    }
    const Motion appear{kShowOff, kAppearClip};
    b.State("AxeAppear", appear).Then("Idle");
    // States added from here on belong to the new layer, so those for the whole body have to come
    // before this call.
    b.Layer({"Chest"});
    // With no motion here, the base layer moves the whole body. Each gesture returns to this
    // state, which gives the upper body back.
    b.State("Empty", Motion{});
    for (const char* clip : {"Flex", "Cheer", "Punch"}) b.State(clip, {kBasic, clip}).Then("Empty");
    return b.Build();
}

void Close(GameObject& root) {
    // The bench is hidden and destroyed before the hub brings the town back, so that the two do
    // not share the screen.
    Destroy(root.SetActive(false));
    Vexa::ReturnToSandbox();
}

void AddClipBrowser(GameObject& root, GameObject& ui, Animator& preview, Lines lines) {
    auto& browser = root.Add<WeaponMasterUI>();
    browser.previewAnim = preview;
    browser.line1_anims = std::move(lines.line1);
    browser.line2_anims = std::move(lines.line2);
    browser.line3_anims = std::move(lines.line3);
    // Two abreast, so that the longer names stay readable; low, so that the body shows down to the knees.
    browser.prefabButton = {"ClipButton", [](GameObject& slot) {
                                // The pill stretches over its slot, so the slot has to be given a
                                // size. The pill gets no label or action here.
                                slot.Add<RectTransform>().size = {460, 104};
                                Pill(slot, Stretch(), palette::kPlayer, "", {});
                            }};
    GameObject& panel = *Panel(ui, Bottom(0, 270, 1000, 480)).root;
    browser.buttonParent = ScrollList(panel, Stretch(24), 2, 16).content;
}

void AddCameraTool(GameObject& root, GameObject& ui, GameObject& camera) {
    // The control sits on the camera it moves, while the mark it follows stands at the root's
    // origin, where the body is.
    auto& control = camera.Add<CameraControl>();
    // The camera keeps to the side of its target, whose side here is the body's front.
    control.target = root.AddChild("FollowMark").SetLocalRotation(Euler(0, kFrontSideYaw, 0));
    control.defaultCam = camera;
    // The body is four times the size that the tool's defaults were set for.
    control.distance = 14;
    control.height = 6;
    control.heightOffset = 4;
    Label(ui, Top(0, 330, 900, 120), "Follow, or fly free with H, W A S D, Q E and Shift. Drag to look.",
          kLabel.Sized(44).Wrapped());
    IconButton(ui, Bottom(0, 150), palette::kVideo, "target", Call<&CameraControl::SwitchCamera>(control),
               "Free");
}

void AddLayerTool(GameObject& root, GameObject& ui, Animator& preview) {
    auto& testing = root.Add<AnimationTesting>();
    testing.animator = preview;
    GameObject& grid = Grid(ui, Bottom(0, 260), 3, 20);
    // These names must be states of the base layer, and those in the next row states of the second
    // layer.
    for (const char* state : {"Run", "Jab", "Squat"}) {
        Pill(grid, Sized(300, 120), palette::kPlayer, state,
             Call<&AnimationTesting::PlayAniamtion>(testing, state));
    }
    for (const char* state : {"Flex", "Cheer", "Punch"}) {
        Pill(grid, Sized(300, 120), palette::kOrange, std::string{state} + " top",
             Call<&AnimationTesting::PlayAniamtionInLayer>(testing, state));
    }
}

void AddDissolveTool(GameObject& root, GameObject& ui, Animator& preview) {
    GameObject& holder = root.AddChild("Dissolve");
    holder.Add<TestDissolveScript>().animator = preview;
    const Operation<> again{"ReplayAxeAppear", [holder = Ref<GameObject>{holder}] {
                                if (!holder) return;
                                // Off and then on, because the object is already active and
                                // switching it on alone would change nothing.
                                holder->SetActive(false);
                                holder->SetActive(true);
                            }};
    Pill(ui, Bottom(0, 160), palette::kVideo, "Again", again, "retry");
}

void AddPopTool(GameObject& root, GameObject& ui) {
    auto& pop = root.Add<testpop>();
    Pill(ui, Bottom(0, 160), palette::kOrange, "Reload", Call<&testpop::Reload>(pop), "retry");
    pop.root = root.AddChild("Shelf", {0, 0, -3});
    // The trophy and the dumbbell stand 6.5 units to either side of the body. The pig is 7 units
    // behind it as seen from the camera, whose z is negative.
    const std::pair<const char*, Vec3> props[] = {
        {"Trophy", {-6.5f, 0, 1}}, {"Dumbbell", {6.5f, 0, 1}}, {"Pig", {0, 0, 7}}};
    for (const auto& [prop, place] : props) {
        GameObject& object = root.AddChild(prop, place).SetLocalScale(kPropStartScale);
        BuildModel(object, kProps, prop);
        pop.testarray.emplace_back(object);
    }
}

void BuildWorkbench(GameObject& root, WorkbenchTool tool) {
    root.Add<Bout>();
    Bout::BuildStage(root);
    Lines lines;
    // The controller has to read the lists here, because the clip browser moves them away below.
    const GameObject& body = Bout::SpawnPlayer(root, {0, 0, 0}, 180, PreviewController(lines));
    Animator& preview = *body.GetInChildren<Animator>();

    GameObject& camera = root.AddChild("Camera", kEye);
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>().fieldOfView = 42;
    camera.LookAt(kChest);

    GameObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>(sorting::kHub + 1);
    GameObject& ui = SafeArea(canvas);
    RoundButton(ui, TopLeft(100, 180), palette::kDanger, "back",
                {"CloseWorkbench", [root = Ref<GameObject>{root}] {
                     if (root) Close(*root);
                 }});
    // The titles follow the order of `WorkbenchTool`, whose value is the index: `Dissolve` is 3
    // and gives "Weapon in". A new tool needs its title in the same place.
    const char* titles[] = {"Clips", "Camera", "Layers", "Weapon in", "Pop"};
    Ribbon(ui, Top(0, 180, 620), titles[static_cast<int>(tool)], palette::kVideo);

    switch (tool) {
        case WorkbenchTool::ClipBrowser: AddClipBrowser(root, ui, preview, std::move(lines)); break;
        case WorkbenchTool::Camera: AddCameraTool(root, ui, camera); break;
        case WorkbenchTool::Layers: AddLayerTool(root, ui, preview); break;
        case WorkbenchTool::Dissolve: AddDissolveTool(root, ui, preview); break;
        case WorkbenchTool::Pop: AddPopTool(root, ui); break;
    }
}

}  // namespace

void OpenWorkbench(WorkbenchTool tool) {
    // The town and the hub's screens go before the bench is built, and the stage is set first as
    // well. `stages` must hold at least one entry.
    Vexa::TearDownForBattle(GamePlay::MainMenu);
    Vexa::HideScreen(Vexa::currentScreen);
    Vexa::HideHeader();
    Vexa::SetStage(Vexa::config.stages.front());
    Instantiate({"Workbench", [tool](GameObject& root) { BuildWorkbench(root, tool); }});
}

}  // namespace brawn
