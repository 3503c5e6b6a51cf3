/*
 * Walks the player to a trigger or a point by dragging the joystick with the session's finger.
 * Both walks run one loop, bounded by kLongestWalk: find the walker afresh, test for arrival, then
 * let Steering spend the tick on the drag. While he cannot be steered, the finger is lifted and
 * the ticks still count. The finger is also let go before a walk returns or gives up.
 */
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "playtest/finger.h"
#include "playtest/route.h"
#include "playtest/sight.h"

namespace brawn::playtest {
namespace {

constexpr double kLongestWalk = 60;
constexpr int kTicksPerPlan = 45;
constexpr float kLookAhead = 1.2f;
constexpr float kArrivalDistance = 0.8f;
// So far into a trigger that coming to a stop cannot carry the player out again.
constexpr float kArrivalDepth = 1.5f;

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

// A place that the interface leaves free, if there is one.
std::optional<Vec2> JoystickSpot() {
    // Fractions of the screen, tried in this order: on a 360 by 640 screen the first is (180,
    // 224). A spot is free when a tap there would hit nothing.
    for (Vec2 fraction : {Vec2{0.5f, 0.35f}, {0.5f, 0.5f}, {0.3f, 0.42f}, {0.7f, 0.42f}, {0.5f, 0.62f}}) {
        if (!UiInspection::TapAt(fraction * Screen::Size()).hit) return fraction * Screen::Size();
    }
    return std::nullopt;
}

// Holds the joystick and turns it along a route.
class Steering {
public:
    explicit Steering(Session& session) : session_(session) {}

    // One tick.
    void Toward(const Collider& walker, Vec2 goal, const Collider* allowed) {
        // The finger may have been taken away since the last tick, so it lands again. That uses up
        // this tick, and the drag begins with the next.
        if (!spot_ || !Input::PointerHeld()) {
            spot_ = JoystickSpot();
            return spot_ ? session_.Down(*spot_) : session_.Tick();
        }
        // Plans on the first steering tick and every kTicksPerPlan after it. The route is reversed
        // so that the next waypoint is at the back, where passed ones are popped cheaply. Once it
        // is empty he heads straight for the goal.
        if (ticks_++ % kTicksPerPlan == 0) {
            route_ = FindRoute(walker, goal, allowed);
            std::ranges::reverse(route_);
        }
        const Vec2 at = OnGround(walker.WorldCenter());
        while (!route_.empty() && glm::distance(route_.back(), at) < kLookAhead) route_.pop_back();
        const Vec2 way = (route_.empty() ? goal : route_.back()) - at;
        // The camera looks along +x: that is up on the screen, and +z is left.
        const Vec3 drag = Normalized({-way.y, way.x, 0}) * (Screen::Size().x / 8);
        session_.Move(*spot_ + Vec2{drag});
    }

    void Release() {
        // Clearing the spot makes a second call harmless: the finger is lifted once for each
        // landing.
        if (std::exchange(spot_, std::nullopt)) session_.Up();
    }

private:
    Session& session_;
    std::optional<Vec2> spot_;
    std::vector<Vec2> route_;
    int ticks_ = 0;
};

// The welcome of a first launch holds the player only until the finger lands.
bool AnswersToADrag() {
    return CanMove() || !ComponentsNamed("TurtorialStart").empty();
}

const Collider* Walker() {
    const GameObject* player = SandboxPlayer();
    return player ? player->Get<CapsuleCollider>() : nullptr;
}

// The first enabled trigger on the object or its descendants, in the order of the visit; null if
// there is none.
Ref<Collider> TriggerOf(GameObject& object) {
    Ref<Collider> found;
    object.Visit([&](GameObject& part) {
        for (const auto& component : part.Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (!found && collider && collider->isTrigger && collider->IsActiveAndEnabled()) found = collider;
        }
    });
    return found;
}

// From the walker's skin to the trigger's; negative when they overlap.
float Gap(const Collider& walker, const Collider& trigger) {
    const auto [spine, radius] = walker.WorldExtents();
    Vec3 nearest = walker.WorldCenter();
    // Takes the point of the capsule's spine level with the trigger's centre. With the walker's
    // centre at 1 and a half spine of 0.5, a trigger centred at 0.2 is measured from height 0.5.
    nearest.y = std::clamp(trigger.WorldCenter().y, nearest.y - spine.y, nearest.y + spine.y);
    return trigger.Distance(nearest) - radius;
}

[[noreturn]] void GiveUp(const std::string& goal) {
    const GameObject* player = SandboxPlayer();
    if (!player) throw Failure("there is no player to walk to {}", goal);
    throw Failure("did not reach {} in {} s; the player is at ({:.1f}, {:.1f}){}", goal, kLongestWalk,
                  player->Position().x, player->Position().z,
                  CanMove() && JoystickSpot() ? "" : " and cannot move");
}

}  // namespace

void WalkTo(Session& session, const std::string& className, int ordinal) {
    session.Boot();
    const std::vector<Component*> candidates = ComponentsNamed(className);
    // Ordinals count from 0, in the order of the hierarchy.
    if (ordinal < 0 || ordinal >= std::ssize(candidates))
        throw Failure("there is no {} number {}", className, ordinal);
    const Ref<Collider> trigger = TriggerOf(candidates[ordinal]->Owner());
    if (!trigger) throw Failure("{} has no trigger to walk into", className);

    Steering steering{session};
    bool touching = false;
    for (int tick = TicksIn(kLongestWalk); tick > 0; --tick) {
        const Collider* walker = Walker();
        const bool steerable = walker && AnswersToADrag();
        const bool targetWaits = trigger && trigger->IsActiveAndEnabled();
        // What is touched may take the player over, or remove itself, at the first contact.
        if (touching && (!steerable || !targetWaits)) return steering.Release();
        if (!trigger) break;
        if (!steerable) {
            steering.Release();
            session.Tick();
            continue;
        }
        const Vec2 goal = OnGround(trigger->WorldCenter());
        const float gap = Gap(*walker, *trigger);
        // Remembered for the next tick's check above. Being within kArrivalDistance already
        // counts, since contact may come during the tick that follows.
        touching = gap < kArrivalDistance;
        // With a radius of 0.4 the gap must fall below -1.9, which puts the spine 1.5 deep. A
        // small trigger has no such depth, so overlapping it within 1.6 of its centre will do too.
        if (gap < -walker->WorldExtents().radius - kArrivalDepth ||
            (gap < 0 && glm::distance(OnGround(walker->WorldCenter()), goal) < 2 * kArrivalDistance)) {
            return steering.Release();
        }
        // Compared with the centre after the tick. A finger that landed in that very tick has not
        // dragged yet, so standing still then does not count as being held up.
        const Vec3 before = walker->WorldCenter();
        steering.Toward(*walker, goal, trigger.Get());
        // Inside, and held up by the thing itself.
        if (gap < 0 && Walker() && Input::PointerHeld() && !Input::PointerDown() &&
            glm::distance(before, Walker()->WorldCenter()) < 0.01f) {
            return steering.Release();
        }
    }
    steering.Release();
    GiveUp(className);
}

void WalkTo(Session& session, Vec2 xz) {
    session.Boot();
    Steering steering{session};
    for (int tick = TicksIn(kLongestWalk); tick > 0; --tick) {
        const Collider* walker = Walker();
        // Tested before steering, so a walker who is already there needs no finger at all.
        if (walker && glm::distance(OnGround(walker->WorldCenter()), xz) < kArrivalDistance)
            return steering.Release();
        if (walker && AnswersToADrag()) {
            steering.Toward(*walker, xz, nullptr);
        } else {
            steering.Release();
            session.Tick();
        }
    }
    steering.Release();
    GiveUp(fmt::format("({}, {})", xz.x, xz.y));
}

}  // namespace brawn::playtest
