/*
 * Advances a time and shows the timeline at that moment on the objects bound to its streams.
 * `StepAll` steps each enabled director: the time moves on, `Show` applies every track, and then
 * `SendSignals` sends the signals that came due. Activating objects and sending signals can call
 * back into the director, so `playing_`, `showing_` and `jumped_` are looked at again after such
 * calls. Animators that it poses are noted in `borrowed_` until `ReturnBones` gives them back.
 */
#include "engine/timeline/playable_director.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_sampling.h"
#include "engine/animation/playhead.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace brawn {
namespace {

// A moment that falls on a tick belongs to that tick, whichever way the sum was rounded.
constexpr double kSlack = 1e-5;

auto& directors = PerRun<ActiveList<PlayableDirector>>();

}  // namespace

PlayableDirector::PlayableDirector(Timeline timeline)
    : timeline_(std::make_shared<const Timeline>(std::move(timeline))) {}

void PlayableDirector::SetTimeline(Timeline timeline) {
    // Replaced before `Stop`, whose `SetTime(0)` must find the next signal in the new timeline.
    timeline_ = std::make_shared<const Timeline>(std::move(timeline));
    Stop();
}

void PlayableDirector::Bind(std::string stream, GameObject& target) {
    bindings_[std::move(stream)] = target;
    // The old target's animator may be on loan, so all are returned; `Show` borrows again those
    // still needed.
    ReturnBones();
    Show();
}

void PlayableDirector::Play() {
    playing_ = showing_ = true;
    Show();
}

void PlayableDirector::Stop() {
    // Cleared before `SetTime`, so that its `Show` does not pose anything at time 0.
    playing_ = showing_ = false;
    SetTime(0);
    ReturnBones();
}

void PlayableDirector::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, timeline_->Duration());
    const auto& signals = timeline_->signals_;
    // The first signal not before this time: after a jump to 2.4 one at 2.4 is still to come,
    // while one at 2.3 is skipped.
    nextSignal_ = std::ranges::lower_bound(signals, time_ - kSlack, {}, &Clip::Event::time) - signals.begin();
    jumped_ = true;
    Show();
}

void PlayableDirector::OnEnable() {
    directors.Add(*this);
    if (playOnEnable) Play();
}

void PlayableDirector::OnDisable() {
    directors.Remove(*this);
    Stop();
}

void PlayableDirector::StepAll() {
    directors.ForEach([](PlayableDirector& director) { director.Step(); });
}

void PlayableDirector::Step() {
    if (!playing_) return;
    const double end = timeline_->Duration();
    time_ += unscaledTime ? Time::kTick : Time::DeltaTime();
    // Lands exactly on the end, so the last moment is shown and the comparison below holds.
    if (time_ + kSlack >= end) time_ = end;
    // Cleared before the calls that may jump. If a signal at the very end calls `SetTime(0)`, the
    // flag is set again and the director plays on instead of pausing.
    jumped_ = false;
    Show();
    SendSignals();
    if (time_ >= end && !jumped_) Pause();
}

void PlayableDirector::SendSignals() {
    // A receiver may pause, jump or change the timeline; whatever else was due then waits or is dropped.
    const auto timeline = timeline_;
    while (playing_ && !jumped_ && nextSignal_ < timeline->signals_.size()) {
        const Clip::Event& signal = timeline->signals_[nextSignal_];
        if (signal.time > time_ + kSlack) return;
        // Advanced before sending: a receiver that jumps sets `nextSignal_` itself, and a later
        // increment would skip a signal.
        ++nextSignal_;
        SendAnimationEvent(signalReceiver ? *signalReceiver : Owner(), signal);
    }
}

GameObject* PlayableDirector::TargetOf(const std::string& stream) const {
    // A binding whose object is gone yields null; it does not fall back to the object of that
    // name.
    if (const auto bound = bindings_.find(stream); bound != bindings_.end()) return bound->second.Get();
    return stream.empty() ? &Owner() : Owner().Find(stream);
}

void PlayableDirector::Show() {
    // Holds on to the timeline, since activating an object may run code that replaces it during
    // the loop.
    const auto timeline = timeline_;
    for (const Timeline::Track& track : timeline->tracks_) {
        // Asked for each track, because the one before may have stopped the director or switched
        // it off.
        if (!showing_ || !IsActiveAndEnabled()) return;
        if (GameObject* target = TargetOf(track.stream)) ShowTrack(track, *target);
    }
}

void PlayableDirector::ShowTrack(const Timeline::Track& track, GameObject& target) {
    const double now = time_ + kSlack;
    if (!track.boneClips.empty()) PoseCharacter(track.boneClips, target);

    // Clips yet to come give their first values, the nearest last, so a jump back leaves nothing behind.
    const auto& placed = track.propertyClips;
    for (auto it = placed.rbegin(); it != placed.rend() && it->start > now; ++it) it->clip.Apply(target, 0);
    for (const auto& [start, clip] : placed) {
        if (start <= now)
            clip.Apply(target, WrapTime(std::max(time_ - start, 0.0), clip.Duration(), clip.Loops()));
    }

    if (track.activeSpans.empty()) return;
    // The end is exclusive: with a span from 2 to 5 the object is on at 2 and off at 5. A stream
    // without spans never has its activity touched.
    target.SetActive(std::ranges::any_of(
        track.activeSpans, [now](const auto& span) { return span.first <= now && now < span.second; }));
}

void PlayableDirector::PoseCharacter(const std::vector<Timeline::BoneClip>& clips, GameObject& character) {
    Animator* animator = character.GetInChildren<Animator>();
    if (!animator) animator = &character.Add<Animator>();
    if (std::ranges::count(borrowed_, Ref<Animator>{animator}) == 0) borrowed_.emplace_back(animator);

    // The first clip waits at its beginning until it is due.
    std::size_t begun = 1;
    while (begun < clips.size() && clips[begun].start <= time_ + kSlack) ++begun;

    Transform travel;
    // Summed from the first clip every time, so the travel does not depend on earlier steps. With
    // starts at 0 and 2 and the time at 5, the first clip adds its travel up to 2 and the second
    // that of its 3 seconds, at speed 1.
    for (std::size_t i = 0; i < begun; ++i) {
        const Timeline::BoneClip& clip = clips[i];
        const double until = clip.PlayedAt(i + 1 < begun ? clips[i + 1].start : time_);
        travel = Chained(travel, clip.motion.RootTravel(clip.options.offset, until, clip.motion.Loops()));
    }

    PoseMixer& mixer = animator->LendBones(*this);
    mixer.Begin(travel);
    // Newest first: each takes its part of what the later ones have left.
    float left = 1;
    for (std::size_t i = begun; i-- > 0 && left > 0;) {
        const auto& [start, motion, options] = clips[i];
        // With a blend of 0.2 s, a clip that began 0.05 s ago gets 0.25 and those before it share
        // 0.75. The first clip takes all that is left, so the weights add up to 1.
        const float part = i > 0 && options.blend > 0 ? Clamp01((GetTime() - start) / options.blend) : 1;
        const float time = WrapTime(clips[i].PlayedAt(time_), motion.Duration(), motion.Loops());
        mixer.Add(animator->Owner(), motion.Bones(), time, left * part);
        left *= 1 - part;
    }
}

void PlayableDirector::ReturnBones() {
    for (const Ref<Animator>& animator : std::exchange(borrowed_, {})) {
        if (animator) animator->ReturnBones();
    }
}

}  // namespace brawn
