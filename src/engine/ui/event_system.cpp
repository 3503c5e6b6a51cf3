/*
 * Turns the one touch that Update reads into presses, clicks and drags for the handlers in the UI.
 * A landing finger goes through HitTest and ReceiverOf to the object that gets the press; later
 * updates may turn it into a drag, and Release ends either. All of it shares one state, whose
 * event must be filled in before any callback is sent. Callbacks may hide or destroy objects, so
 * the state holds them by Ref and checks them again after sending.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace brawn {
namespace {

/// In canvas units: a finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 24;

struct State {
    bool enabled = true;
    bool overUi = false;
    PointerEvent event;
    /// Where the finger landed, until it is known whether it drags.
    Ref<GameObject> dragOrigin;
    // The object that was sent OnPointerDown and is still owed OnPointerUp.
    Ref<GameObject> pressed;
    Ref<PointerHandler> dragged;
    Ref<GameObject> selected;
    // Before the first landing the rest counts as endless, so it is long enough from any moment at
    // least kRestSeconds ago.
    double lastLanding = -std::numeric_limits<double>::infinity();
    /// The last rest, from landing to landing, that was long enough. Where an earlier one would count,
    /// this one does too.
    double restFrom = -std::numeric_limits<double>::infinity();
    double restTo = -std::numeric_limits<double>::infinity();
};
State& state = PerRun<State>();

PointerHandler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

template <class Predicate>
PointerHandler* FindHandlerAbove(GameObject* object, Predicate matches) {
    // Starts with the object itself, so the nearest match wins, and a null object finds nothing.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            PointerHandler* handler = AsHandler(*component);
            if (handler && matches(*handler)) return handler;
        }
    }
    return nullptr;
}

bool StopsTaps(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // A graphic is judged by its raycastTarget alone, even if it is a handler as well.
        return graphic ? graphic->IsEnabled() && graphic->raycastTarget : AsHandler(*component) != nullptr;
    });
}

// Reaches every fitting component of the object. The Ref is a copy, so a callback that changes the
// state does not redirect the message.
void Send(Ref<GameObject> object, void (PointerHandler::*callback)(const PointerEvent&)) {
    if (!object) return;
    object->SendMessage([callback](Component& component) {
        // Whoever heard the press hears its end, even if hidden since, or it would stay pressed for ever.
        auto* handler = callback == &PointerHandler::OnPointerUp && component.IsEnabled()
                            ? dynamic_cast<PointerHandler*>(&component)
                            : AsHandler(component);
        if (handler) (handler->*callback)(state.event);
    });
}

/// Under a canvas that stands for a view over the game.
bool IsOverGame(const GameObject* object) {
    for (; object; object = object->Parent()) {
        if (const Canvas* canvas = object->Get<Canvas>(); canvas && canvas->overGame) return true;
    }
    return false;
}

void Land() {
    const double now = Time::RealNow();
    // A short gap leaves the stored rest as it was, so a burst of taps does not wipe out the long
    // pause before it.
    if (now - state.lastLanding >= EventSystem::kRestSeconds) {
        state.restFrom = state.lastLanding;
        state.restTo = now;
    }
    state.lastLanding = now;
}

bool PassesPressOn(GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const PointerHandler* handler = AsHandler(*component);
        return handler && handler->PassesPressOn();
    });
}

void Press(Vec2 position, bool covered) {
    state.event.pressPosition = position;
    GameObject* hit = covered ? nullptr : EventSystem::HitTest(position);
    // Set before the check below, so that IsPointerOverUi answers even while events are disabled.
    state.overUi = covered || hit;
    if (IsOverGame(hit)) Input::WithholdFinger();
    if (!state.enabled) return;
    state.dragOrigin = state.pressed = EventSystem::ReceiverOf(hit);
    // Asked before sending, because a receiver that hides itself in OnPointerDown no longer counts
    // as a handler afterwards.
    const bool passesOn = state.pressed && PassesPressOn(*state.pressed);
    Send(state.pressed, &PointerHandler::OnPointerDown);
    if (passesOn && state.pressed && !state.pressed->IsActiveInHierarchy()) {
        state.dragOrigin = state.pressed = nullptr;
        // The receiver is gone from the screen, so the same finger now presses whatever lay
        // beneath it. Each further round needs another receiver that hides itself.
        Press(position, covered);
    }
}

void BeginDragIfMoved() {
    const Vec2 travel = state.event.position - state.event.pressPosition;
    // Measures the whole way from the landing, in pixels: at 2 pixels per unit the finger must
    // travel 48. If no handler wants the drag, the origin stays and the question is put again at
    // the next update.
    if (!state.dragOrigin || glm::length(travel) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    state.dragged = FindHandlerAbove(state.dragOrigin.Get(), [travel](const PointerHandler& handler) {
        return handler.WantsDrag(travel);
    });
    if (!state.dragged) return;
    state.dragOrigin = nullptr;
    // When another object takes over the drag, such as a list around a button, the pressed one is
    // let go at once. If the pressed object drags itself, it stays pressed until Release.
    if (state.pressed.Get() != &state.dragged->Owner()) {
        Send(std::exchange(state.pressed, nullptr), &PointerHandler::OnPointerUp);
    }
    // Checked again because OnPointerUp may have destroyed the handler.
    if (state.dragged) state.dragged->OnBeginDrag(state.event);
}

void Release(bool mayClick) {
    state.dragOrigin = nullptr;
    // The state is emptied before anything is sent, so callbacks find no press or drag still in
    // progress.
    const Ref<GameObject> pressed = std::exchange(state.pressed, nullptr);
    const Ref<PointerHandler> dragged = std::exchange(state.dragged, nullptr);
    // A button that dips under the finger can shrink away from it, so a finger that stayed put always clicks.
    const bool stayed = glm::distance(state.event.position, state.event.pressPosition) <
                        kDragThreshold * Canvas::PixelsPerUnit();
    // Decided before OnPointerUp is sent, since that callback may move or hide what the hit test
    // would find. A drag rules out a click, even one that ends where it began.
    const bool clicks =
        mayClick && pressed && !dragged &&
        (stayed || EventSystem::ReceiverOf(EventSystem::HitTest(state.event.position)) == pressed.Get());
    Send(pressed, &PointerHandler::OnPointerUp);
    if (clicks) Send(pressed, &PointerHandler::OnPointerClick);
    if (dragged) dragged->OnEndDrag(state.event);
}

}  // namespace

void EventSystem::SetEnabled(bool enabled) {
    state.enabled = enabled;
}

bool EventSystem::IsEnabled() {
    return state.enabled;
}

GameObject* EventSystem::HitTest(Vec2 screenPosition) {
    const std::vector<Element> elements = ScreenElements();
    const auto hit =
        std::find_if(elements.rbegin(), elements.rend(), [screenPosition](const Element& element) {
            return element.blocksRaycasts && element.clip.Contains(screenPosition) &&
                   element.placement.rect.Contains(element.placement.ToLocal(screenPosition)) &&
                   StopsTaps(*element.object);
        });
    return hit == elements.rend() ? nullptr : hit->object;
}

GameObject* EventSystem::ReceiverOf(GameObject* hit) {
    // An intercepting handler anywhere above the hit beats a nearer ordinary one; with none, the
    // nearest handler gets the press.
    PointerHandler* handler = FindHandlerAbove(hit, std::mem_fn(&PointerHandler::InterceptsPress));
    if (!handler) handler = FindHandlerAbove(hit, [](const PointerHandler&) { return true; });
    return handler ? &handler->Owner() : nullptr;
}

bool EventSystem::IsPointerOverUi() {
    return state.overUi;
}

bool EventSystem::HasRestedSince(double moment) {
    const auto restedSince = [moment](double from, double to) {
        // Only the part of a rest after `moment` counts. If a rest had to last 2 seconds, with
        // landings at 0, 5 and 6, then at time 7 the current rest is too short, but the stored one
        // from 0 to 5 still gives 3 seconds since moment 2.
        return to - std::max(from, moment) >= kRestSeconds;
    };
    return restedSince(state.lastLanding, Time::RealNow()) || restedSince(state.restFrom, state.restTo);
}

GameObject* EventSystem::Selected() {
    return state.selected.Get();
}

void EventSystem::SetSelected(Ref<GameObject> element) {
    state.selected = element;
}

void EventSystem::Update(bool covered) {
    const std::optional<Touch> touch = Input::AnyTouch();
    if (!touch) {
        state.overUi = false;
        return;
    }
    state.event.position = touch->position;
    state.event.delta = touch->delta;
    if (touch->phase == Touch::Phase::Began) {
        Land();
        return Press(touch->position, covered);
    }
    // Disabling events in the middle of a press ends it at the next update that has a touch,
    // without a click.
    if (!state.enabled || touch->phase == Touch::Phase::Canceled) return Release(false);

    // Comes before the release, so a flick that crosses the threshold in its very last update
    // still begins, moves and ends a drag.
    BeginDragIfMoved();
    if (state.dragged && state.dragged->IsActiveAndEnabled()) state.dragged->OnDrag(state.event);
    if (touch->phase == Touch::Phase::Ended) Release(true);
}

}  // namespace brawn
