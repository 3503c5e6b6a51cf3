/*
 * Checks when the memory manager lets go of cached assets, using assets that claim a size without
 * allocating it. Touch loads one and keeps only a weak reference, so expired() tells whether the
 * cache has dropped it.
 */
#include "engine/assets/assets.h"
#include "services/memory/garbage_memory_manager.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

/// Claims to weigh as many MiB as its name says.
struct Ballast {
    std::size_t mebibytes;

    static Ballast Load(std::string_view name) { return {std::stoul(std::string{name})}; }
    std::size_t Bytes() const { return mebibytes << 20; }
};

class MemoryPacing : public EngineTest {
protected:
    MemoryPacing() {
        Assets::CollectUnused();
        CreateObject("Memory").Add<GarbageMemoryManager>();
    }
    static std::weak_ptr<const Ballast> Touch(const char* name) { return Assets::Load<Ballast>(name); }
};

TEST_F(MemoryPacing, FreesOnlyWhatHasLongBeenIdleAndThenWaitsForTheCacheToGrow) {
    const auto held = Assets::Load<Ballast>("1");
    const auto recurring = Touch("2"), forgotten = Touch("3");
    RunFor(120);
    EXPECT_FALSE(forgotten.expired());
    Touch("2");
    RunFor(120);
    EXPECT_TRUE(forgotten.expired());
    // One owner is this test and the other the cache: an asset in use stays cached.
    EXPECT_EQ(held.use_count(), 2);

    // "2" has now been idle longer than "3" was when freed, but stays until loading "8" makes the
    // cache grow.
    RunFor(300);
    EXPECT_FALSE(recurring.expired());
    Touch("8");
    RunFor(180);
    EXPECT_TRUE(recurring.expired());
}

TEST_F(MemoryPacing, AboveTheHighWaterItHurriesButSparesWhatIsInUse) {
    const std::size_t before = Assets::CachedBytes();
    const auto sound = Touch("1");
    Touch("130");
    // Touching "1" every second keeps it fresh while the 130 MiB are dropped.
    for (int second = 0; second < 7; ++second) {
        RunFor(1);
        Touch("1");
    }
    EXPECT_FALSE(sound.expired());
    EXPECT_EQ(Assets::CachedBytes() - before, 1u << 20);
}

}  // namespace
}  // namespace brawn
