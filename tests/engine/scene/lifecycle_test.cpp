/*
 * Tests when component callbacks come, how objects are destroyed, what events, scenes and a reboot
 * do with what they own, and how transforms combine. Probe writes the callbacks it overrides into
 * the shared list calls, as object name and callback name, and most checks compare that list with
 * an expected order. The fixture empties the list before each test, and StartedProbe empties it
 * again once the first frame is over.
 */
#include "engine/core/per_run.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    std::function<void()> onUpdate;

private:
    void Note(const char* call) { calls.push_back(Owner().name + "." + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override {
        Note("Update");
        // Calling an empty std::function throws, and a probe starts without a hook.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Lifecycle : public EngineTest {
protected:
    // The list is global and outlives the fixture, so a test would otherwise begin with its
    // predecessor's calls.
    Lifecycle() { calls.clear(); }

    // Runs one frame so that Awake, OnEnable, Start and the first updates are over and dropped.
    Probe& StartedProbe(const char* name) {
        Probe& probe = CreateObject(name).Add<Probe>();
        Tick();
        calls.clear();
        return probe;
    }
};

// Nothing wakes while the builder runs, not even a component already added. Then the whole tree
// gets Awake, parent before child, and only after that OnEnable. The inactive child is left out of
// both until it is first switched on, and a later switching on does not repeat Awake.
TEST_F(Lifecycle, TemplateIsBuiltInertThenWokenThenEnabled) {
    const Template family{"a", [](GameObject& root) {
                              root.Add<Probe>();
                              root.AddChild({"b", [](GameObject& child) { child.Add<Probe>(); }});
                              root.AddChild("hidden").SetActive(false).Add<Probe>();
                              EXPECT_THAT(calls, IsEmpty());
                          }};
    GameObject& root = Instantiate(family);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));

    root.Require("hidden").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "hidden.OnEnable"));
    root.Require("hidden").SetActive(false).SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.OnDisable", "hidden.OnEnable"));
}

TEST_F(Lifecycle, TickRunsItsPhasesInOrder) {
    Probe& probe = CreateObject("a").Add<Probe>();
    probe.Invoke([] { calls.push_back("call"); }, 0);
    // Removal waits for the end of the tick, so the object still gets its whole first frame. The
    // call with delay 0 lands between Update and LateUpdate.
    Destroy(probe.Owner());
    calls.clear();
    Tick();
    EXPECT_THAT(
        calls, ElementsAre("a.Start", "a.Fixed", "a.Update", "call", "a.Late", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycle, AtTimeScaleZeroFramesRunAndPhysicsStepsDoNot) {
    StartedProbe("a");
    Time::SetScale(0);
    Tick();
    EXPECT_THAT(calls, ElementsAre("a.Update", "a.Late"));
    EXPECT_EQ(Time::DeltaTime(), 0);
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentIsEnabledAndComesOnce) {
    Probe& probe = CreateObject("a").Add<Probe>();
    probe.SetEnabled(false);
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    // Ends enabled after being switched on twice; one Start and two Updates in two ticks show that
    // neither is queued double.
    for (bool enabled : {true, false, true}) probe.SetEnabled(enabled);
    Tick(2);
    EXPECT_EQ(std::ranges::count(calls, "a.Start"), 1);
    EXPECT_EQ(std::ranges::count(calls, "a.Update"), 2);
}

TEST_F(Lifecycle, DestructionIsDeferredHarmlessTwiceAndNeverRevivesARef) {
    const Ref<Probe> probe = StartedProbe("a");
    const Ref<GameObject> object = probe->Owner();
    const Ref<GameObject> child = object->AddChild("child");
    Destroy(object);
    Destroy(object);
    Destroy(probe);
    Destroy(child);
    // The refs hold until the tick is over, and the four requests still come to a single OnDestroy
    // for the probe.
    EXPECT_TRUE(object && probe && child);
    Tick();
    EXPECT_EQ(std::ranges::count(calls, "a.OnDestroy"), 1);

    // New objects may take over the freed storage; the old refs must stay empty instead of
    // pointing to the newcomers.
    for (int i = 0; i < 10; ++i) CreateObject("reuses the slots");
    Destroy(object);
    EXPECT_FALSE(object || probe || child);
    EXPECT_DEATH(object->SetActive(false), "stale Ref<GameObject>");
}

TEST_F(Lifecycle, AComponentMayDestroyItsOwnObjectAtOnce) {
    const Ref<Probe> probe = StartedProbe("a");
    // The raw pointer is needed because the ref is empty once DestroyImmediate returns. The
    // component's memory, which also holds this running function, has to last until the callback
    // ends.
    probe->onUpdate = [&, self = probe.Get()] {
        DestroyImmediate(self->Owner());
        EXPECT_FALSE(probe);
        calls.push_back(self->Owner().name + ".finished");
    };
    Tick(2);
    EXPECT_THAT(calls, ElementsAre("a.Fixed", "a.Update", "a.OnDisable", "a.OnDestroy", "a.finished"));
}

TEST_F(Lifecycle, TimedDestructionCountsScaledTime) {
    const Ref<GameObject> object = CreateObject("a");
    // Half a second of game time at half speed is one real second, or 60 ticks: alive after 59,
    // gone after one more.
    Destroy(object, 0.5f);
    Time::SetScale(0.5f);
    Tick(59);
    EXPECT_TRUE(object);
    Tick();
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, SubscriptionsRunInOrderAndEndWithTheirOwner) {
    Event<int> event;
    GameObject& first = CreateObject("first");
    GameObject& second = CreateObject("second");
    GameObject& third = CreateObject("third");
    for (GameObject* owner : {&first, &second, &third}) {
        event.Subscribe(*owner, [&, owner](int) {
            calls.push_back(owner->name);
            // The first handler removes second in the middle of the raise, so second is skipped in
            // that very round while third still runs. Third's own attempt to remove it again
            // changes nothing.
            event.Unsubscribe(second);
        });
    }
    event.Raise(0);
    DestroyImmediate(first);
    event.Raise(0);
    EXPECT_THAT(calls, ElementsAre("first", "third", "third"));
}

TEST_F(Lifecycle, ScenesReplaceAddAndKeep) {
    for (const char* name : {"First", "Second", "Stage"}) {
        // The name pointer is captured by value because the loop variable is gone by the time a
        // scene is loaded.
        Scenes::Register({name, [name](GameObject& scene) { scene.AddChild(name); }});
    }
    Scenes::Load(0);
    Tick();
    DontDestroyOnLoad(CreateObject("kept"));
    CreateObject("dropped");
    Scenes::Load(Scenes::ActiveIndex() + 1);
    Scenes::LoadAdditive("Stage");
    Tick();
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_TRUE(FindObject("kept") && FindObject("Second") && FindObject("Stage"));
    EXPECT_EQ(Scenes::ObjectCount(), 3);

    ASSERT_TRUE(Scenes::SetActive("Stage"));
    // A new object joins the active scene, so unloading Stage takes it along. The unknown scene
    // only reports an error, which leaves kept and Second.
    CreateObject("goes with the stage");
    Scenes::Unload("Stage");
    Scenes::Load("Nowhere");
    Tick();
    EXPECT_EQ(Scenes::ObjectCount(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no scene \"Nowhere\""));
}

TEST_F(Lifecycle, ASecondBootStartsAfresh) {
    // The reference is bound once and must stay good across the reboot, which puts 7 back into the
    // same variable.
    static int& counter = PerRun<int>(7);
    counter = 8;
    Time::SetScale(0);
    const Ref<Probe> probe = StartedProbe("a");
    Reboot();
    EXPECT_THAT(calls, ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_FALSE(probe);
}

TEST_F(Lifecycle, SpaceIsLeftHandedAndReparentingKeepsThePlace) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    EXPECT_THAT(EulerAngles(Euler(33, -90, 10)), IsNear(Vec3{33, 270, 10}, 1e-3f));

    // The child's offset from the parent is (4, 8, 0). After its turn the parent's forward lies
    // along world x, so the 4 becomes local z, and dividing by the scale of 4 gives (0, 2, 1).
    GameObject& parent = CreateObject("parent").SetLocal({{10, 0, 0}, Euler(0, 90, 0), Vec3{4}});
    GameObject& child = CreateObject("child").SetPosition({14, 8, 0});
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{0, 2, 1}, 1e-4f));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3{1}, 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5f));
    EXPECT_THAT(child.Position(), IsNear(Vec3{14, 8, 0}, 1e-4f));
    parent.SetPosition({0, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3{4, 8, 0}, 1e-4f));
}

}  // namespace
}  // namespace brawn
