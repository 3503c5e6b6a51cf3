/*
 * Covers the sandbox manager's single instance and its double income countdown, run on engine time
 * with no hub around it.
 */
#include "sandbox/world/sandbox_manager.h"

#include "framework/profile/game_constants.h"
#include "tests/support/engine_test.h"

namespace brawn {
namespace {

struct SandboxManagerTest : EngineTest {
    static SandboxManager& Create() { return CreateObject("Manager").Add<SandboxManager>(); }
};

TEST_F(SandboxManagerTest, TheFirstOneWinsAndAMissingOneIsLogged) {
    EXPECT_EQ(SandboxManager::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Sandbox instance is null")));

    SandboxManager& first = Create();
    // The reference empties itself when the duplicate is destroyed on the next tick, which is how
    // the test sees it go.
    const Ref<GameObject> second = Create().Owner();
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(SandboxManager::Instance(), &first);
}

TEST_F(SandboxManagerTest, DoubleIncomeLasts61Seconds) {
    SandboxManager& manager = Create();
    GameConstants::doubleIncome = true;
    manager.StartIncomeCountdown();
    // The first count falls at once, so 61 is reached after 60 seconds and the income ends one
    // second later.
    EXPECT_EQ(manager.incomeTimer, 1);
    RunFor(60.9f);
    EXPECT_TRUE(GameConstants::doubleIncome);
    RunFor(0.2f);
    EXPECT_FALSE(GameConstants::doubleIncome);
    EXPECT_EQ(manager.incomeTimer, 61);
}

TEST_F(SandboxManagerTest, TwoCountdownsBothCountAndTheFirstEndsIt) {
    SandboxManager& manager = Create();
    GameConstants::doubleIncome = true;
    manager.StartIncomeCountdown();
    RunFor(30);
    manager.StartIncomeCountdown();
    RunFor(31.5f);
    EXPECT_FALSE(GameConstants::doubleIncome);
    // Both add to one timer: the first counts 61 times, the second 32 times in its 31.5 seconds.
    // Each ends by its own count, since the shared timer passes 61 long before the income stops.
    EXPECT_EQ(manager.incomeTimer, 61 + 32);
}

}  // namespace
}  // namespace brawn
