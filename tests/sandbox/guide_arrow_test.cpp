/*
 * Checks which gym station the guide arrow picks, how it follows the player and how its row of
 * small arrows is lent from a pool. Stations are put into the sandbox first, then the guide is
 * created from its template and chooses at once from the number of lessons played. The player, the
 * arrow's switch and that lesson count are shared global state, so the order of these steps
 * matters.
 */
#include <set>

#include "battles/entry/battle_zones.h"
#include "engine/animation/animator.h"
#include "framework/profile/game_constants.h"
#include "framework/world/activity_spot.h"
#include "platform/platform.h"
#include "sandbox/guide/arrow_controller.h"
#include "sandbox/stations/station_controllers.h"
#include "support/counting_analytics.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class GuideArrowTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Analytics and the games-played count are in place before EnterSandbox, so that whatever
        // runs on entry already sees them.
        Platform::Bound().analytics = &analytics;
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
        EnterSandbox();
    }
    template <class T>
    static T& Put(const std::string& name) {
        // Every station stands on the same spot, so distance cannot decide which one is picked.
        return ActivitySpot::Build(CreateObject("Spot"), name, {0, 0, 148}, {"squat", name, kWhite})
            .Owner()
            .Add<T>();
    }
    /// The player steps onto the station's mat, as he does to train there.
    static void TrainAt(GymStation& station) {
        Vexa::player->GetOrAdd<Animator>();
        // Calls the trigger directly with the player's collider, so no physics step is needed.
        station.OnTriggerEnter(*Vexa::player->Get<CapsuleCollider>());
    }
    /// Every station that the arrow points at over many picks.
    static std::set<std::string> Targets(ArrowController& guide) {
        std::set<std::string> targets;
        // Sixty picks give each possible station ample chance to turn up, and a wrong one too.
        for (int i = 0; i < 60; ++i) {
            guide.NewLocations();
            targets.insert(guide.LookedAtLocation->name);
        }
        return targets;
    }
    static ArrowController& Guide(int lessons) {
        // The count is stored before the guide exists, because the guide reads it while being
        // created.
        GameConstants::SetPref("Turtorialplayed", lessons);
        return *Instantiate(GuideTemplate()).GetInChildren<ArrowController>();
    }

    CountingAnalytics analytics;
};

TEST_F(GuideArrowTest, PointsAtTheSquatsThenTheSlapThenAnyStationButTheBench) {
    Put<DumbellController>("Curls");
    Put<SquatsController>("Squats");
    Put<BenchPressController>("Bench");
    Put<FightingController>("Fight");
    EXPECT_EQ(Guide(0).LookedAtLocation->name, "Squats");
    // Lesson 1 wants the slap station and nothing else; without one there is no target, even with
    // four other stations about.
    EXPECT_FALSE(Guide(1).LookedAtLocation);
    Put<SlapController>("Slap");
    EXPECT_EQ(Guide(1).LookedAtLocation->name, "Slap");

    // After the lessons the bench stays out, and so do the fight and the slap.
    EXPECT_EQ(Targets(Guide(2)), (std::set<std::string>{"Curls", "Squats"}));
}

TEST_F(GuideArrowTest, NeverSendsThePlayerBackToTheStationHeHasJustLeft) {
    GymStation& squats = Put<SquatsController>("Squats");
    EXPECT_EQ(Targets(Guide(2)), (std::set<std::string>{"Squats"})) << "the only station";
    TrainAt(squats);
    // The station just left is skipped only while another can take its place.
    EXPECT_EQ(Targets(Guide(2)), (std::set<std::string>{"Squats"})) << "the only station, just left";

    GymStation& curls = Put<DumbellController>("Curls");
    Put<PushUpController>("PushUps");
    EXPECT_EQ(Targets(Guide(2)), (std::set<std::string>{"Curls", "PushUps"}));
    TrainAt(curls);
    // Just the latest station is remembered, so the squats are offered again once he has trained
    // at the curls.
    EXPECT_EQ(Targets(Guide(2)), (std::set<std::string>{"Squats", "PushUps"}));
}

TEST_F(GuideArrowTest, LeadsThePlayerUntilItIsSwitchedOff) {
    Put<SquatsController>("Squats");
    ArrowController& guide = Guide(0);
    Tick();
    // The arrow floats at a fixed offset from the player, and the station far along z makes it
    // face almost straight that way.
    EXPECT_LT(glm::distance(guide.arrow->Position(), Vexa::player->Position() + Vec3{1, 0.6f, 3.5f}), 0.05f);
    EXPECT_GT(guide.arrow->Forward().z, 0.99f);

    GameConstants::ArrowOn = false;
    // The switch is noticed on the next tick, which hides the guide and clears its target.
    Tick();
    EXPECT_FALSE(guide.Owner().IsActive());
    EXPECT_FALSE(guide.LookedAtLocation);
}

TEST_F(GuideArrowTest, GivesUpInAWorldWithNoStations) {
    // With nothing to point at, the guide turns itself off during creation and clears the shared
    // switch too.
    EXPECT_FALSE(Guide(2).Owner().IsActive());
    EXPECT_FALSE(GameConstants::ArrowOn);
}

TEST_F(GuideArrowTest, ThePoolGrowsAndLendsReturnedArrowsAgain) {
    Put<SquatsController>("Squats");
    ArrowController& guide = Guide(0);
    guide.AdjustArrowCount(22);
    // Held by reference so that the same arrow can be followed through its return: it is switched
    // off, not destroyed, and the next request gets that very object.
    const Ref<GameObject> last = guide.arrows.back();
    guide.AdjustArrowCount(21);
    EXPECT_FALSE(last->IsActive());
    EXPECT_EQ(&ArrowPool::Instance->GetArrow(), &*last);
}

}  // namespace
}  // namespace brawn
