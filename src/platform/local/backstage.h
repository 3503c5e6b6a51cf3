#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/random.h"
#include "platform/local/service_settings.h"

namespace brawn {

/// What the local providers share: their settings, their luck, and the answers that they owe.
class Backstage {
public:
    /// How long an ad takes to load.
    static constexpr int kLoadTicks = 6;

    Backstage(ServiceSettings chosen, std::uint64_t seed) : settings(std::move(chosen)), luck_(~seed) {}

    ServiceSettings settings;

    /// Calls in a later `Deliver`. Answers that fall due together keep their order.
    void Post(std::function<void()> answer, int ticks = 1) {
        owed_.emplace(tick_ + ticks, std::move(answer));
    }
    /// Once a tick.
    void Deliver() {
        ++tick_;
        while (!owed_.empty() && owed_.begin()->first <= tick_) owed_.extract(owed_.begin()).mapped()();
    }

    /// How one request turns out; never `Flaky`.
    AdSupply Request(AdSupply supply) {
        if (!settings.online) return AdSupply::NoFill;
        if (supply != AdSupply::Flaky) return supply;
        return static_cast<AdSupply>(luck_.Range(0, static_cast<int>(AdSupply::Flaky)));
    }
    const char* LoadError() const { return settings.online ? "No fill" : "No connection"; }
    static constexpr const char* kShowError = "The ad could not be shown";

private:
    /// Apart from the game's chance, so that the ads change nothing in how it plays.
    RandomStream luck_;
    std::int64_t tick_ = 0;
    std::multimap<std::int64_t, std::function<void()>> owed_;
};

}  // namespace brawn
