#pragma once

#include <new>

namespace brawn {

/// Puts every `PerRun` variable back to its first value. The engine calls it at boot and at shutdown.
void ResetPerRunState();

namespace detail {

/// Remembers how to reset a variable. Nearly every file instantiates `PerRun`, so it is kept this plain.
void RegisterPerRun(void* value, const void* first, void (*reset)(void* value, const void* first));

template <class T>
void ResetToEmpty(void* value, const void*) {
    static_cast<T*>(value)->~T();
    new (value) T();
}

template <class T>
void ResetToFirst(void* value, const void* first) {
    *static_cast<T*>(value) = *static_cast<const T*>(first);
}

}  // namespace detail

/// A static variable that starts every run afresh, so that one process can boot twice:
///
///     static inline bool& ArrowOn = PerRun<bool>(true);
///
/// A static `Ref` needs none of this; it goes stale by itself.
template <class T>
T& PerRun() {
    T* value = new T();
    detail::RegisterPerRun(value, nullptr, detail::ResetToEmpty<T>);
    return *value;
}

template <class T>
T& PerRun(const T& first) {
    T* value = new T(first);
    detail::RegisterPerRun(value, new T(first), detail::ResetToFirst<T>);
    return *value;
}

}  // namespace brawn
