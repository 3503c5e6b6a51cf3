#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brawn {

namespace detail {
/// The current generation of every slot. Slot 0 belongs to nobody, so a null `Ref` needs no special case.
extern std::uint32_t* generations;
[[noreturn]] void StaleRef(const std::type_info& ref);
}  // namespace detail

/// Whatever a `Ref` can point at: scene objects and their components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. The memory stays until the end of that tick, so a running method can finish.
    bool IsAlive() const { return detail::generations[slot_] == generation_; }

protected:
    Object();
    /// Makes every `Ref` to this go stale.
    void Retire();

private:
    template <class T>
    friend class Ref;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// How anything but the scene holds an object or a component. It tests false from the moment its target is
/// destroyed (the end of the tick for `Destroy`, at once for `DestroyImmediate`), and stays false even across
/// a reboot. Using a false one is fatal. `T` may be incomplete where the `Ref` is only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Object*>(target)->slot_;
        generation_ = static_cast<const Object*>(target)->generation_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return *this ? target_ : nullptr; }
    explicit operator bool() const { return detail::generations[slot_] == generation_; }

    T* operator->() const {
        if (!*this) detail::StaleRef(typeid(Ref));
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Two false references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 1;
};

}  // namespace brawn
