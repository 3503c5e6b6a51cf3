#pragma once

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace brawn {

/// Writes down the animation events that reach its object.
struct EventLog : Component {
    void OnAnimationEvent(const AnimationEvent& event) override {
        names.emplace_back(event.name);
        if (answer) answer(event.name);
    }

    std::vector<std::string> names;
    std::function<void(std::string_view)> answer;
};

/// A figure of three bones: "Root", with "Arm" and "Leg" below it.
class AnimationTest : public EngineTest {
protected:
    /// Slides the bones along x, in one second unless told otherwise.
    static Clip Slide(float from, float to, bool loop = false, float duration = 1,
                      const std::vector<std::string>& bones = {"Arm", "Leg"}) {
        Clip clip{.duration = duration, .loop = loop};
        for (const std::string& bone : bones) {
            clip.tracks.push_back({bone, {{0, duration}, {kRight * from, kRight * to}}});
        }
        return clip;
    }
    static Clip Still(float x) { return Slide(x, x, true); }
    float ArmX() const { return arm.Position().x; }

    GameObject& figure = CreateObject("Figure");
    GameObject& root = figure.AddChild("Root");
    GameObject& arm = root.AddChild("Arm");
    GameObject& leg = root.AddChild("Leg");
    EventLog& heard = figure.Add<EventLog>();
};

}  // namespace brawn
