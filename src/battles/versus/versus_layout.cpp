// The arena at night with a podium on either side of the mat: the player on blue, the opponent on red, and
// a card under each.

#include "battles/versus/default_versus_menu.h"
#include "battles/versus/podiums.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;

constexpr const char* kBasicClips = "models/clips/basic.glb";
constexpr const char* kShowOffClips = "models/clips/showoff.glb";
constexpr float kPodiumApart = 3.4f;
constexpr float kScale = 4;
/// Each turns a little towards the other.
constexpr float kInwardTurn = 28;
constexpr Vec3 kEye{0, 5.6f, -27};
constexpr float kPitch = 3.5f;
constexpr float kFieldOfView = 42;
// Over the camera of any battle, under a cutscene's.
constexpr float kCameraDepth = 40;

/// Two poses each, in the places that `DefaultVersusMenu::playerController` gives them.
AnimatorController PreviewController() {
    AnimatorBuilder b;
    b.Blend("Poses", "Blend",
            {{0, {kBasicClips, "Idle"}},
             {1, {kShowOffClips, "HeroLoop"}},
             {2, {kBasicClips, "Flex"}},
             {3, {kShowOffClips, "HeroLoop"}}})
        .Loop();
    return b.Build();
}

/// The podium, and the spot on it where the fighter stands. `side` is -1 on the left.
GameObject& AddPodium(GameObject& set, const char* node, float side) {
    GameObject& podium = set.AddChild(node, {side * kPodiumApart, 0, 0});
    BuildModel(podium, kPodiumsModel, node);
    return podium.AddChild("Spot", {0, kPodiumTop, 0})
        .SetLocalRotation(Euler(0, 180 + side * -kInwardTurn, 0))
        .SetLocalScale(kScale);
}

/// Name, rank and health, in the fighter's colour. Returns the three texts.
std::array<Ref<Text>, 3> AddCard(GameObject& parent, const Place& place, Color color) {
    const PlateParts card = Panel(parent, place, color);
    card->Add<PopIn>(0.15f);
    Ref<Text> name = Label(card, Top(0, 70, 440, 100), "", kHeading.Sized(72));
    Plate(card, Bottom(0, 36, 440, 130), WithAlpha(palette::kInk, 0.22f));
    Ref<Text> rank = Label(card, Top(0, 150, 440, 60), "", kCaption.Colored(palette::kCoin));
    Ref<Text> health = IconLabel(card, Bottom(0, 36, 420, 130), "heart", "", kHeading.Sized(70)).label;
    return {name, rank, health};
}

void AddInterface(GameObject& canvas, DefaultVersusMenu& screen) {
    GameObject& safeArea = SafeArea(canvas);
    GameObject& top = Group(safeArea, Top(0, 230, 1000, 200), "Title");
    top.Add<PopIn>();
    Ribbon(top, Center(0, 0, 820, 170), "Get ready!", palette::kDanger);

    GameObject& emblem = Group(safeArea, Center(0, 130, 420, 420), "Emblem");
    // It lands as its sound plays: a pop-in takes 0.3 s.
    emblem.Add<PopIn>(DefaultVersusMenu::kSlamAt - 0.3f, 2.4f);
    Sunburst(emblem, Sized(420));
    Label(emblem, Center(), "VS", kTitle.Sized(210).Colored(palette::kCoin));

    GameObject& info = Group(safeArea, Bottom(0, 200, 1040, 380), "Info").SetActive(false);
    screen.info = info;
    auto& texts = info.Add<VersusMenuInfo>();
    const auto player = AddCard(info, Left(260, 0, 500, 380), palette::kPlayer);
    const auto opponent = AddCard(info, Right(260, 0, 500, 380), palette::kDanger);
    texts.pName = player[0];
    texts.pRank = player[1];
    texts.pHealth = player[2];
    texts.oName = opponent[0];
    texts.oRank = opponent[1];
    texts.oHealth = opponent[2];

    RoundButton(safeArea, TopLeft(100, 110, 130, 130), palette::kPlayer, "back",
                Call<&DefaultVersusMenu::OnBackBtn>(screen));
}

void Build(GameObject& root) {
    auto& screen = root.Add<DefaultVersusMenu>();
    screen.nonCanvasPreview = true;
    screen.playerController = PreviewController();
    screen.slamSound = {"sounds/hit_heavy.wav"};
    root.SetLocalPosition(DefaultVersusMenu::kSetOrigin);

    GameObject& eye = root.AddChild("Camera", kEye).SetLocalRotation(Euler(kPitch, 0, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.depth = kCameraDepth;
    camera.SetEnabled(false);
    screen.setCamera = camera;

    GameObject& set = root.AddChild("Set");
    const std::vector<StageOptions>& stages = Vexa::config.stages;
    if (std::ssize(stages) > GlobalInfo::kCutsceneStage)
        set.AddChild(stages[GlobalInfo::kCutsceneStage].prefab);
    screen.playerPosition = AddPodium(set, "PlayerPodium", -1);
    screen.opponentPosition = AddPodium(set, "OpponentPodium", 1);

    GameObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>(sorting::kHub);
    canvas.Add<Image>(kClear);
    AddInterface(canvas, screen);
}

}  // namespace

Template VersusMenuTemplate() {
    return {"VersusMenu", Build};
}

}  // namespace brawn
