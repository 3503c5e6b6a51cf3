/*
 * Runs the slapper's and the slapped fighter's animator controllers against each other, without
 * the game that normally steers them. The fixture stands both figures on their spots, and the
 * tests set the parameters and triggers that pass the turn from one to the other. Palm sits on the
 * slapper and records what the animation events report.
 */
#include "content/bouts/slap_set.h"

#include "content/characters/character.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "support/animation_test.h"

namespace brawn {
namespace {

/// Notes how far the hand was from the other's head at each hit.
struct Palm final : Component {
    Ref<GameObject> target;
    std::vector<float> gaps;
    int cameraReturns = 0;

    // Palm hears every event of the animation. The comparison adds 1 or 0, so camera returns are
    // counted without a branch, and only SlapHit goes on to the measurement.
    void OnAnimationEvent(const AnimationEvent& event) override {
        cameraReturns += event.name == "RotateBackCam";
        if (event.name != "SlapHit") return;
        gaps.push_back(glm::distance(Owner().Require("RightHand").Position(), target->Position()));
    }
};

class SlapSetTest : public AnimationTest {
protected:
    Animator& Stand(const slap_set::Spot& spot) {
        GameObject& body = figure.AddChild("Slapper", spot.position);
        body.SetLocalRotation(Euler(0, spot.yaw, 0));
        BuildCharacter(body, {});
        return body.Add<Animator>(slap_set::SlapperController());
    }

    // The slapped side is told to wait before the slapper is triggered, so it is ready when the
    // hand comes.
    void Slap(float power, float number) {
        slapped.SetBool("WaitForSlap", true);
        slapper.SetTrigger("StartSlap");
        slapper.SetFloat("SlapPower", power);
        slapper.SetFloat("SlapNumber", number);
    }

    Animator& slapper = Stand(slap_set::kPlayerSpot);
    Animator& slapped = Stand(slap_set::kEnemySpot);
};

TEST_F(SlapSetTest, EverySlapLandsOnceAndWaitsForTheHandOver) {
    Palm& palm = slapper.Owner().Add<Palm>();
    palm.target = slapped.Owner().Require("Head");
    // The powers run from 0.49 to 1.6 and the numbers vary with them, so that different slaps are
    // tried under the same rules.
    const std::pair<float, float> slaps[]{{0.49f, 0}, {0.7f, 1.2f}, {0.85f, 0}, {1, 0.5f}, {1.6f, 1.2f}};
    for (const auto& [power, number] : slaps) {
        SCOPED_TRACE(testing::Message() << power << " " << number);
        palm.gaps.clear();
        palm.cameraReturns = 0;
        Slap(power, number);
        // A provocation that falls due in mid-slap must not carry the slapper past its waiting state.
        slapper.SetTrigger("Provoke");
        RunFor(2);
        // The test hands the turn over itself, two seconds into the slap.
        slapped.SetBool("StartGettingSlapped", true);
        slapped.SetFloat("SlapPower", power);
        RunFor(5);
        // Exactly one hit in the whole seven seconds; the assertion also guards the access to
        // gaps[0].
        ASSERT_EQ(palm.gaps.size(), 1u);
        EXPECT_LT(palm.gaps[0], 1.3f);
        EXPECT_EQ(palm.cameraReturns, 1);
        EXPECT_EQ(slapper.StateName(), "WaitingForGetSlap");
        EXPECT_EQ(slapped.StateName(), "Dazed");

        slapped.SetBool("StartGettingSlapped", false);
        slapped.SetBool("WaitForSlap", false);
        // The figures are used again for the next slap, so flags and power go back to rest and the
        // slapped side must be ready within half a second.
        for (Animator* side : {&slapper, &slapped}) side->SetFloat("SlapPower", 0);
        RunFor(0.5f);
        EXPECT_EQ(slapped.StateName(), "ReadyForSlap");
    }
}

TEST_F(SlapSetTest, AKnockOutHoldsTheTurnUntilTheAnimatorsAreReset) {
    Slap(1, 0);
    slapper.SetBool("IsOpponentDead", true);
    slapped.Play("Flying");
    RunFor(8);
    EXPECT_EQ(slapper.StateName(), "VictoryJump");
    EXPECT_EQ(slapped.StateName(), "Flying");
    // Eight seconds have not moved the slapper out of his victory. Only the rebind does, and he is
    // then found waiting again.
    slapper.Rebind();
    RunFor(0.3f);
    EXPECT_EQ(slapper.StateName(), "WaitingForGetSlap");
}

}  // namespace
}  // namespace brawn
