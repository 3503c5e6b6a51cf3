#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace brawn::kit {

/// What a control does, and the name that it goes by: `{"NoThanks", [] { ... }}`, or made by `Call`.
/// An empty one leaves the control to be wired later.
template <class... Args>
struct Operation {
    std::string name;
    std::function<void(Args...)> call;
};

namespace detail {

/// The last identifier of the template argument in a compiler's signature of `NameOf`.
std::string NameInSignature(std::string_view signature);

template <auto Function>
auto NameOf() {
    return NameInSignature(__PRETTY_FUNCTION__);
}

/// Becomes whichever `Operation` the control takes.
template <class Callable>
struct NamedCall {
    std::string name;
    Callable call;

    template <class... Args>
    operator Operation<Args...>() const {
        return {name, call};
    }
};

}  // namespace detail

/// A method as an operation named after it: `Call<&Home::ShowPlayer>(home, 2)`. A toggle's or a slider's
/// value follows the bound arguments. It does nothing once the target is gone.
template <auto Method, std::derived_from<Object> T, class... Bound>
auto Call(T& target, Bound... bound) {
    const auto call = [self = Ref<T>{target}, bound...](auto... value) {
        if (self) std::invoke(Method, *self, bound..., value...);
    };
    return detail::NamedCall<decltype(call)>{detail::NameOf<Method>(), call};
}

/// The same for a free or static function: `Call<&OpenStore>()`.
template <auto Function>
auto Call() {
    return detail::NamedCall<decltype(Function)>{detail::NameOf<Function>(), Function};
}

}  // namespace brawn::kit
