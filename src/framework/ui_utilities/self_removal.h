#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace brawn {

/// Has the hub end its object, when the hub spawned it, at the fight's frame `destroyTime`.
class DestroyScript final : public Component {
public:
    std::int64_t destroyTime = 30;

    void Start() override;
};

/// For a message whose parent is the whole of it.
class DestroyMessage final : public Component {
public:
    /// Destroys the parent, and this with it.
    void CallDestroy();
};

/// Puts its object away a moment after it first appears.
class TurnOff final : public Component {
public:
    static constexpr float kSeconds = 2.3f;

    void offCanvas();

    void Start() override;
};

}  // namespace brawn
