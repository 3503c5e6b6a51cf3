#include "engine/scene/ref.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace brawn {
namespace {

std::uint32_t nobody = 0;

struct Slots {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

// Lives as long as the process: a static Ref left from an earlier run must still test false.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

std::uint32_t* detail::generations = &nobody;

void detail::StaleRef(const std::type_info& ref) {
    Log::Fatal("used a null or stale " + TypeName(ref));
}

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    slot_ = slots.free.back();
    slots.free.pop_back();
    generation_ = slots.generations[slot_];
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive()) return;
    ++AllSlots().generations[slot_];
    AllSlots().free.push_back(slot_);
}

}  // namespace brawn
