#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace brawn {

/// Calls its subscribers in the order in which they subscribed. A subscription ends with its owner.
/// A handler may subscribe, unsubscribe and destroy freely; one added during a raise waits for the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Object& owner, Handler handler) {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }
    template <class T, class Base>
    void Subscribe(T& owner, void (Base::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Object& owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
    }
    void Clear() {
        for (const auto& subscription : subscriptions_) subscription->owner = nullptr;
    }

    void Raise(Args... args) const {
        const auto listening = subscriptions_;
        for (const auto& subscription : listening) {
            if (subscription->owner) subscription->handler(args...);
        }
    }

private:
    struct Subscription {
        Ref<Object> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace brawn
