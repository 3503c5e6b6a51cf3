#pragma once

// Timed routines. A routine is a coroutine that a component starts and that waits with `co_await`:
//
//     Routine Door::Open() {
//         latch->SetActive(false);
//         co_await Seconds(0.5f);
//         co_await Swing(90);  // another routine, run to its end
//     }
//
// Take parameters by value, and never make a capturing lambda a routine: the captures die before it ends.
// g++ 12 miscompiles `?:`, lambdas and owning temporaries inside a `co_await` expression: name them first.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace brawn {

/// When a waiting routine goes on. Never in the tick in which it began to wait.
struct Wait {
    float seconds;
    bool realTime;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const noexcept;
    void await_resume() const noexcept {}
};

/// Scaled time: it stands still at time scale 0.
inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}
/// The next tick, whatever the time scale.
inline Wait NextFrame() {
    return {0, true};
}

/// Does nothing until it is given to `StartCoroutine` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// The routine that awaits this one, if any.
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    std::coroutine_handle<> Frame() const { return frame_; }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine or a delayed call. Tests true until that has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    explicit operator bool() const;
    /// Harmless when it is already over. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::uint64_t id_ = 0;
};

}  // namespace brawn
