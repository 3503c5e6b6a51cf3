/*
 * Keeps one list of tasks, each either a coroutine or a delayed call, and advances those that are
 * due whenever Run is called. Start executes a routine at once up to its first wait, while Call
 * only queues. A wait reaches its task through the shared `running` pointer, which Resume sets
 * around every resumption. Stopping merely marks a task; Run erases the marked and ownerless ones
 * after its pass.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace brawn {
namespace {

// A wait of 0.1f is a hair more than six ticks; it must not take a seventh.
constexpr double kTolerance = 1e-4;

// A routine or a delayed call.
struct Task {
    std::uint64_t id;
    Ref<Component> owner;
    bool stopped = false;

    double due = 0;
    bool realTime = false;
    // The frame of the latest wait or call. IsDue refuses that same frame, so even a wait of zero
    // seconds ends in a later one.
    std::int64_t waitingSince = 0;

    std::optional<Routine> routine;
    // The innermost of the routines that await one another.
    std::coroutine_handle<> resumeAt;

    Scheduler::CallName name{};
    std::function<void()> call;
    float period = -1;

    bool IsLive() const { return !stopped && owner; }
    bool IsDue() const {
        return waitingSince != Time::Frame() &&
               (realTime ? Time::RealNow() : Time::Now()) + kTolerance >= due;
    }
    void WaitFor(Wait wait) {
        realTime = wait.realTime;
        due = (realTime ? Time::RealNow() : Time::Now()) + wait.seconds;
        waitingSince = Time::Frame();
    }
};

// In order of id. Ended tasks are only swept at the end of Run, when none of them can be executing.
auto& tasks = PerRun<std::vector<std::unique_ptr<Task>>>();
Task*& running = PerRun<Task*>(nullptr);
// Never reset, so that a handle kept from an earlier run names nothing.
std::uint64_t lastId = 0;

// Ids rise and tasks are appended, which keeps the list sorted for the binary search in Find. The
// reference survives growth of the vector, since that holds pointers.
Task& Add(Component& owner) {
    return *tasks.emplace_back(new Task{++lastId, owner});
}

Task* Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
    return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Resume(Task& task) {
    // A routine may start another while it runs, so the outer task has to be put back for its own
    // next wait.
    Task* const outer = std::exchange(running, &task);
    task.resumeAt.resume();
    running = outer;
    if (task.routine->Frame().done()) task.stopped = true;
}

void MakeCall(Task& task) {
    // Set before the call, so that a repeating call which stops itself isn't revived afterwards.
    task.stopped = task.period < 0;
    // Counts from the previous due time, so lateness doesn't add up: due at 1.0 with period 0.5
    // but run at 1.02, it is next due at 1.5.
    task.due += task.period;
    task.waitingSince = Time::Frame();
    task.call();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const noexcept {
    running->resumeAt = routine;
    running->WaitFor(*this);
}

RoutineHandle::operator bool() const {
    const Task* task = Find(id_);
    return task && task->IsLive();
}

void RoutineHandle::Stop() const {
    if (Task* task = Find(id_)) task->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Task& task = Add(owner);
    task.resumeAt = task.routine.emplace(std::move(routine)).Frame();
    Resume(task);
    return RoutineHandle{task.id};
}

RoutineHandle Scheduler::Call(Component& owner, CallName name, std::function<void()> call, float delay,
                              float period) {
    Task& task = Add(owner);
    task.name = name;
    task.call = std::move(call);
    task.period = period;
    task.WaitFor(Seconds(delay));
    return RoutineHandle{task.id};
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : tasks) {
        if (task->routine && task->owner.Get() == &owner) task->stopped = true;
    }
}

void Scheduler::CancelCalls(const Component& owner, const CallName* name) {
    for (const auto& task : tasks) {
        if (task->call && task->owner.Get() == &owner && (!name || task->name == *name)) task->stopped = true;
    }
}

bool Scheduler::IsCallPending(const Component& owner, CallName name) {
    return std::ranges::any_of(tasks, [&](const auto& task) {
        return task->call && !task->stopped && task->owner.Get() == &owner && task->name == name;
    });
}

void Scheduler::Run() {
    // By index, because a task may append others and reallocate the vector.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.IsLive() || !task.IsDue()) continue;
        if (task.routine) {
            Resume(task);
        } else {
            MakeCall(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

}  // namespace brawn
