/*
 * Exercises four scene helpers: a clip browser, a weapon that appears when switched on, a delayed
 * gathering of objects and a following camera. Each test builds the few objects its helper needs,
 * wires them by hand and runs frames until the effect can be read from the scene. Wiring comes
 * before the first frame, because the helpers begin their work from there.
 */
#include "meta/debug/scene_tools.h"

#include "engine/animation/animator.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using SceneTools = EngineTest;

// The controller gets bare states and no transitions, so a change of state has to come from the
// code under test.
AnimatorController StatesNamed(std::initializer_list<const char*> names) {
    AnimatorBuilder b;
    for (const char* name : names) b.State(name);
    return b.Build();
}

TEST_F(SceneTools, TheClipBrowserLaysOutALineAColumnAndPlaysWhatIsPressed) {
    GameObject& root = CreateObject("Browser");
    auto& animator =
        root.AddChild("Body").Add<Animator>(StatesNamed({"Idle", "Fight_Jab", "Fight_Hook", "Squat"}));
    auto& browser = root.Add<WeaponMasterUI>();
    browser.previewAnim = animator;
    browser.buttonParent = root.AddChild("Grid");
    // The prefix is cut from the labels only: the button reads Hook, yet pressing it plays the
    // state Fight_Hook.
    browser.replaceName = "Fight_";
    browser.prefabButton = {"Slot", [](GameObject& slot) {
                                slot.AddChild("Button").Add<Button>();
                                slot.Require("Button").AddChild("Label").Add<Text>();
                            }};
    browser.line1_anims = {{"", "Fight_Jab"}, {"", "Fight_Hook"}};
    browser.line2_anims = {{"", "Squat"}};
    Tick();

    // Two rows of three columns; the second line is short by one.
    const std::vector<GameObject*> slots = browser.buttonParent->Children();
    ASSERT_EQ(slots.size(), 6u);
    const auto label = [&](int slot) { return slots[slot]->GetInChildren<Text>()->text; };
    EXPECT_EQ(label(0), "Jab");
    EXPECT_EQ(label(1), "Squat");
    EXPECT_EQ(label(3), "Hook");
    EXPECT_FALSE(slots[4]->Require("Button").IsActive());

    slots[3]->GetInChildren<Button>()->Click();
    Tick();
    EXPECT_EQ(animator.StateName(), "Fight_Hook");
}

TEST_F(SceneTools, TheWeaponAppearsEachTimeItsToolIsSwitchedOn) {
    GameObject& body = CreateObject("Body");
    auto& animator = body.Add<Animator>(StatesNamed({"Idle", "AxeAppear"}));
    // Inactive while the script is added and wired, so that switching it on is what sets the
    // script going. The animator is disabled too, to show that the script enables it.
    GameObject& tool = CreateObject("Tool").SetActive(false);
    tool.Add<TestDissolveScript>().animator = animator;
    animator.SetEnabled(false);
    tool.SetActive(true);
    Tick();
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_EQ(animator.StateName(), "AxeAppear");
}

TEST_F(SceneTools, ThePopGathersItsObjectsAfterThreeSecondsAndGrowsThemOverFive) {
    GameObject& root = CreateObject("Shelf");
    auto& pop = CreateObject("Pop").Add<testpop>();
    pop.root = root;
    GameObject& prop = CreateObject("Prop");
    pop.testarray = {prop};
    RunFor(2.9f);
    EXPECT_NE(prop.Parent(), &root);
    RunFor(0.2f);
    EXPECT_EQ(prop.Parent(), &root);
    // Now 5.6 seconds in, about 2.6 into the growth, so the scale must lie strictly between its
    // ends. The last run reaches 8.6, past 3 + 5 = 8.
    RunFor(2.5f);
    EXPECT_GT(prop.LocalScale().x, 1);
    EXPECT_LT(prop.LocalScale().x, 1.7f);
    RunFor(3);
    EXPECT_NEAR(prop.LocalScale().x, 1.7f, 1e-4f);
}

TEST_F(SceneTools, TheCameraFollowsFromTheTargetsSideUntilItFliesFree) {
    GameObject& target = CreateObject("Target");
    GameObject& eye = CreateObject("Eye");
    auto& camera = eye.Add<CameraControl>();
    camera.target = target;
    RunFor(3);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3{3, 3, 0}), 0, 0.01f);
    // The camera aims one unit above the target's origin, so the direction is measured to {0, 1,
    // 0}.
    EXPECT_GT(glm::dot(eye.Forward(), Normalized(Vec3{0, 1, 0} - eye.Position())), 0.99f)
        << "it looks at the target";

    camera.SwitchCamera();
    // Moved far away, so a camera still following would clearly leave its place within the second.
    target.SetPosition({50, 0, 0});
    RunFor(1);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3{3, 3, 0}), 0, 0.01f) << "free, it stays where it is flown";
}

}  // namespace
}  // namespace brawn
