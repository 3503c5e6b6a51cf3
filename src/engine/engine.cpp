#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/timeline/playable_director.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace brawn {
namespace {

void SendToActiveObjects(const std::function<void(Component&)>& send) {
    std::vector<Ref<GameObject>> receivers;
    Scenes::VisitObjects([&](GameObject& object) {
        if (object.IsActiveInHierarchy() && !object.Components().empty()) receivers.emplace_back(object);
    });
    for (const Ref<GameObject>& receiver : receivers) {
        if (receiver) receiver->SendMessage(send);
    }
}

}  // namespace

Engine::Engine(const Options& options) {
    ResetPerRunState();
    Random::Seed(options.seed);
    Application::SetDataFolder(options.dataFolder);
    Prefs::Open(options.dataFolder);
}

Engine::~Engine() {
    SendToActiveObjects(&Component::OnApplicationQuit);
    World::DestroyEverything();
    Prefs::Close();
    ResetPerRunState();
}

void Engine::Tick() {
    Time::Advance();
    AudioSource::AdvanceAll();

    // 1. Input, and the interface's answer to it.
    Input::Advance();
    EventSystem::Update(Gui::Covers(Input::PointerPosition()));

    // 2. First frames.
    World::RunStarts();

    // 3. Physics.
    if (Time::DeltaTime() > 0) {
        World::RunUpdates(World::Phase::Fixed);
        Physics::Step(Time::DeltaTime());
    }

    // 4. The frame.
    World::RunUpdates(World::Phase::Frame);

    // 5. Routines, delayed calls and tweens.
    Scheduler::Run();
    Tween::StepAll();

    // 6. Animation and its events.
    PlayableDirector::StepAll();
    Animator::StepAll();
    Animation::StepAll();

    // 7. Whatever follows the others: cameras, effects, sound.
    World::RunUpdates(World::Phase::Late);
    Gui::Update();

    // 8. Destruction and scene changes.
    World::CollectDestroyed();
    Scenes::ApplyRequests();

    // 9. This tick's preferences, all or nothing.
    Prefs::Commit();
}

void Engine::SetPaused(bool paused) {
    if (paused) Input::PushFingerCancel();
    SendToActiveObjects([paused](Component& component) { component.OnApplicationPause(paused); });
    // A phone may never wake the process again.
    Prefs::Commit();
}

}  // namespace brawn
