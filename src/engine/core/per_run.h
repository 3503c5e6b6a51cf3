#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace brawn {

/// Puts every `PerRun` variable back to its first value. The engine calls it at boot and at shutdown.
void ResetPerRunState();

namespace detail {
void RegisterPerRunReset(std::function<void()> reset);
}

/// A static variable that starts every run afresh, so that one process can boot twice:
///
///     static inline bool& ArrowOn = PerRun<bool>(true);
///
/// A static `Ref` needs none of this; it goes stale by itself.
template <class T, class... Args>
T& PerRun(Args... first) {
    auto value = std::make_shared<T>(first...);
    detail::RegisterPerRunReset([value, first...] {
        std::destroy_at(value.get());
        std::construct_at(value.get(), first...);
    });
    return *value;
}

}  // namespace brawn
