#include "engine/core/per_run.h"

#include <deque>

namespace brawn {
namespace {

// Never destroyed: the variables it owns must outlive every other static.
std::deque<std::function<void()>>& Resets() {
    static auto* resets = new std::deque<std::function<void()>>;
    return *resets;
}

}  // namespace

void detail::RegisterPerRunReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetPerRunState() {
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace brawn
