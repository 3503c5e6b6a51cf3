#include "services/memory/garbage_memory_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"

namespace brawn {
namespace {

// Nothing holds a sound between two plays, or the town during a battle: only a long rest shows that an asset
// is done with.
constexpr Assets::Sweep kGentle{.looks = 1, .patience = 180 * Time::kTicksPerSecond};
constexpr Assets::Sweep kUrgent{.looks = 32, .patience = 5 * Time::kTicksPerSecond};

}  // namespace

void GarbageMemoryManager::Update() {
    const std::size_t used = Assets::CachedBytes();
    if (used < lastFrameMemory_) nextCollectAt_ = used + kCollectAfterAllocating;
    if (used > kHighWater) {
        Assets::CollectIdle(kUrgent);
    } else if (used >= nextCollectAt_) {
        Assets::CollectIdle(kGentle);
    }
    lastFrameMemory_ = used;
}

}  // namespace brawn
