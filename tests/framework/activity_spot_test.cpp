#include "framework/world/activity_spot.h"

#include "engine/physics/rigidbody.h"
#include "framework/world/player_trigger.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

class Visits final : public PlayerTrigger {
public:
    std::string seen;

private:
    void OnPlayerEnter(GameObject& player) override { seen += "+" + player.name; }
    void OnPlayerExit(GameObject& player) override { seen += "-" + player.name; }
};

using ActivitySpotTest = EngineTest;

TEST_F(ActivitySpotTest, OnlyThePlayerSetsItOffEvenWhileItIsHidden) {
    ActivitySpot& spot =
        ActivitySpot::Build(CreateObject("Town"), "Squats", Vec3{0}, {"squat", "Squats", kWhite});
    const Visits& visits = spot.Owner().Add<Visits>();
    spot.SetShown(false);

    GameObject& stranger = CreateObject("Stranger");
    stranger.Add<SphereCollider>();
    stranger.Add<Rigidbody>();
    GameObject& player = CreateObject("Player");
    CharacterSandboxMovement::AddTo(player).Deactivate();
    player.SetPosition({0, 3, 0});
    Tick(3);
    player.SetPosition({20, 3, 0});
    Tick(3);

    EXPECT_EQ(visits.seen, "+Player-Player");
}

}  // namespace
}  // namespace brawn
