/*
 * Runs rigidbodies, colliders and triggers through the physics step and checks where bodies end up
 * and which callbacks arrive. A witness component writes down contacts in order, so a repeated or
 * missing one shows in the list. Bodies float unless a test turns gravity on, which keeps their
 * paths easy to work out.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Witness : Component {
    std::vector<std::string> seen;
    int stays = 0;

    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Owner().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(Collider& other) override { seen.push_back("hit " + other.Owner().name); }
};

class Bodies : public EngineTest {
protected:
    static Rigidbody& Floating(const char* name, Vec3 position) {
        // The scale of 4 turns the capsule into one of radius 2 and height 8, with its foot at the
        // given position.
        GameObject& object = CreateObject(name).SetPosition(position).SetLocalScale(4);
        object.Add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0});
        Rigidbody& body = object.Add<Rigidbody>();
        body.useGravity = false;
        body.constraints = Rigidbody::FreezeRotation;
        return body;
    }
};

TEST_F(Bodies, ABodyFallsOntoTheGroundButNotWhileTimeStandsStill) {
    CreateObject("ground").Add<BoxCollider>(Vec3{50, 2, 50}, Vec3{0, -1, 0});
    Rigidbody& body = Floating("body", {0, 5, 0});
    const Witness& witness = body.Owner().Add<Witness>();
    body.useGravity = true;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(body.Owner().Position().y, 5);
    Time::SetScale(1);
    RunFor(3);
    EXPECT_THAT(body.Owner().Position(), IsNear(Vec3{0}, 0.05f));
    // Resting on the ground is one lasting contact, so the hit is reported once.
    EXPECT_THAT(witness.seen, ElementsAre("hit ground"));
}

TEST_F(Bodies, EvenAVeryFastBodyIsStoppedByAThinWall) {
    CreateObject("wall").SetPosition({30, 0, 0}).Add<BoxCollider>(Vec3{0.3f, 30, 30});
    Rigidbody& body = Floating("body", Vec3{0});
    // At 700 a second the body covers more than 11 units a tick, far more than the wall's 0.3, so
    // checking only where it lands would miss the wall.
    body.AddForce({700, 0, 0}, ForceMode::VelocityChange);
    RunFor(1);
    EXPECT_LT(body.Owner().Position().x, 28);
}

TEST_F(Bodies, TriggersNoticeByTheirTrueShapeAndBlockNothing) {
    GameObject& zone = CreateObject("zone").SetPosition({0, 4, 0});
    zone.Add<SphereCollider>(5.0f).isTrigger = true;
    const Witness& witness = zone.Add<Witness>();
    // Inside the sphere's bounding box, outside the sphere.
    Rigidbody& body = Floating("body", {6, 0, 6});
    Tick(2);
    EXPECT_THAT(witness.seen, IsEmpty());

    body.velocity = {-10, 0, -10};
    RunFor(2);
    EXPECT_THAT(witness.seen, ElementsAre("enter body", "exit body"));
    // It touches the zone over 14 units of its path at a speed of about 14.1, so for about 59
    // ticks.
    EXPECT_NEAR(witness.stays, 59, 2);

    body.velocity = Vec3{0};
    body.Owner().SetPosition(Vec3{0});
    Tick(2);
    // Neither switching the zone off nor destroying the body reports an exit; switching the zone
    // on again reports a new enter.
    zone.SetActive(false).SetActive(true);
    Tick(2);
    DestroyImmediate(body.Owner());
    Tick(2);
    EXPECT_THAT(witness.seen, ElementsAre("enter body", "exit body", "enter body", "enter body"));
}

TEST_F(Bodies, FrozenChildrenRideOnAShapelessParent) {
    GameObject& parent = CreateObject("Parent");
    Rigidbody& pair = parent.Add<Rigidbody>();
    pair.constraints = Rigidbody::FreezePositionY;
    pair.mass = 2;
    Rigidbody& rider = Floating("rider", {3, 0, 0});
    Tick();
    rider.Owner().SetParent(&parent);
    rider.constraints = Rigidbody::FreezeAll;

    // The force acts for one tick: 120 / 2 / 60 gives a speed of 1, so after a second the rider
    // has gone from 3 to 4.
    pair.AddForce({120, 0, 0});
    RunFor(1);
    EXPECT_THAT(rider.Owner().Position(), IsNear(Vec3{4, 0, 0}, 0.01f));
}

}  // namespace
}  // namespace brawn
