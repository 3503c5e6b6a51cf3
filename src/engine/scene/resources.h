#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/per_run.h"

/// What the game looks up by a name that data holds: templates, animator controllers. A name only ever
/// chooses among what was registered in this run; it is never a path.
namespace brawn::Resources {

namespace detail {
template <class T>
auto& Registry() {
    static auto& registry = PerRun<std::map<std::string, T, std::less<>>>();
    return registry;
}
}  // namespace detail

template <class T>
void Register(std::string name, T resource) {
    detail::Registry<T>().insert_or_assign(std::move(name), std::move(resource));
}

/// Null when no `T` has that name.
template <class T>
const T* Load(std::string_view name) {
    const auto found = detail::Registry<T>().find(name);
    return found == detail::Registry<T>().end() ? nullptr : &found->second;
}

}  // namespace brawn::Resources
