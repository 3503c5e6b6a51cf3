#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace brawn {

class Animator;

/// Plays a timeline. What it shows depends on the time alone, so it may jump anywhere. From `Play` until
/// `Stop` it overrules the animators of the characters it moves; at the end it holds the last moment.
class PlayableDirector final : public Component {
public:
    explicit PlayableDirector(Timeline timeline = Timeline{});

    /// Plays whenever it is enabled. Disabling stops it.
    bool playOnEnable = true;
    /// Ignores the time scale.
    bool unscaledTime = false;
    /// Its components get the signals through `OnAnimationEvent`. The director's own object unless set.
    Ref<GameObject> signalReceiver;

    const Timeline& GetTimeline() const { return *timeline_; }
    /// Stops the one that was playing. The bindings stay.
    void SetTimeline(Timeline timeline);
    /// Makes `target` the object of that stream, in this timeline and any later one.
    void Bind(std::string stream, GameObject& target);

    /// From the current time, so this also resumes.
    void Play();
    void Pause() { playing_ = false; }
    /// Goes back to time 0 and gives the characters back to their animators.
    void Stop();
    bool IsPlaying() const { return playing_; }

    float GetTime() const { return static_cast<float>(time_); }
    /// Clamped to the timeline. Signals that are jumped over are not sent; one exactly there will be.
    void SetTime(float seconds);

    /// For the engine: one step of every enabled director.
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();
    void SendSignals();
    void Show();
    void ShowTrack(const Timeline::Track& track, GameObject& target);
    void PoseCharacter(const std::vector<Timeline::BoneClip>& clips, GameObject& character);
    GameObject* TargetOf(const std::string& stream) const;
    void ReturnBones();

    std::shared_ptr<const Timeline> timeline_;
    std::map<std::string, Ref<GameObject>> bindings_;
    std::vector<Ref<Animator>> borrowed_;
    double time_ = 0;
    std::size_t nextSignal_ = 0;
    bool playing_ = false;
    /// Between `Play` and `Stop`.
    bool showing_ = false;
    bool jumped_ = false;
};

}  // namespace brawn
