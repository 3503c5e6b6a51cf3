#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace brawn {

/// Paces the asset cache: a little sweeping each tick once it has grown, and a lot while it is too big.
class GarbageMemoryManager final : public Component {
public:
    static constexpr std::size_t kCollectAfterAllocating = 8 << 20;
    static constexpr std::size_t kHighWater = 128 << 20;

    void Update() override;

private:
    std::size_t lastFrameMemory_ = 0;
    std::size_t nextCollectAt_ = 0;
};

}  // namespace brawn
