#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/motion.h"

namespace brawn {

class Animator;

/// A way out of a state, taken when all of its conditions hold. The first one written wins. A parameter
/// exists as soon as something names it, and starts at 0, which is false.
class AnimatorTransition {
public:
    static constexpr float kUsualFade = 0.15f;

    AnimatorTransition& If(std::string parameter) { return Require(std::move(parameter), Test::NotEqual, 0); }
    AnimatorTransition& IfNot(std::string parameter) { return Require(std::move(parameter), Test::Equal, 0); }
    /// As `If`, and taking the transition clears the parameter.
    AnimatorTransition& IfTrigger(std::string parameter) {
        return Require(std::move(parameter), Test::Trigger, 0);
    }
    AnimatorTransition& IfAbove(std::string parameter, float value) {
        return Require(std::move(parameter), Test::Above, value);
    }
    AnimatorTransition& IfBelow(std::string parameter, float value) {
        return Require(std::move(parameter), Test::Below, value);
    }
    AnimatorTransition& IfEqual(std::string parameter, int value) {
        return Require(std::move(parameter), Test::Equal, value);
    }
    /// Only once this many passes have played. Up to 1, a looping state offers the moment once in each pass.
    AnimatorTransition& ExitTime(float passes);
    AnimatorTransition& Fade(float seconds);

private:
    friend class AnimatorBuilder;
    friend class AnimatorLayer;
    friend class AnimatorState;

    enum class Test { Equal, NotEqual, Above, Below, Trigger };
    struct Condition {
        std::string name;
        Test test = Test::Equal;
        double value = 0;
        int parameter = -1;
    };

    AnimatorTransition& Require(std::string parameter, Test test, double value);

    std::string targetName_;
    int target_ = -1;
    std::vector<Condition> conditions_;
    std::optional<float> exitTime_;
    float fade_ = kUsualFade;
};

/// A motion of a blend, and the value of the parameter at which it plays alone.
struct BlendPoint {
    float threshold = 0;
    Motion motion;
};

class AnimatorState {
public:
    AnimatorState& Speed(float speed);
    /// Overrules the clip.
    AnimatorState& Loop(bool loop = true);
    /// An event besides the clip's own, at a fraction (0..1) of the way through.
    AnimatorState& EventAt(float fraction, std::string name, float value = 0);
    /// Called in the animator's next step after the state is left, but not for a change of controller.
    AnimatorState& OnExit(std::function<void(Animator&)> call);

    AnimatorTransition& To(std::string state);
    /// Goes on to `state` when this one has played through.
    AnimatorTransition& Then(std::string state) { return To(std::move(state)).ExitTime(1); }

private:
    friend class AnimatorBuilder;
    friend class AnimatorLayer;

    std::string name_;
    std::vector<BlendPoint> points_;
    int blendParameter_ = -1;
    float speed_ = 1;
    std::optional<bool> loop_;
    std::vector<Clip::Event> events_;
    std::function<void(Animator&)> onExit_;
    std::deque<AnimatorTransition> transitions_;
};

/// What an `AnimatorBuilder` makes.
struct AnimatorGraph {
    struct Layer {
        std::vector<std::string> mask;
        std::deque<AnimatorState> states;
        std::deque<AnimatorTransition> fromAnyState;
    };

    std::deque<Layer> layers{1};
    std::vector<std::string> parameterNames;
    std::vector<double> parameterDefaults;
};

/// A finished state machine, shared by every animator that runs it. Null stands for none.
using AnimatorController = std::shared_ptr<const AnimatorGraph>;

/// Writes a controller. A layer starts in its first state, and the references handed out stay valid:
///
///     AnimatorBuilder b;
///     b.State("Idle", {kBasic, "Idle"}).To("Run").If("ToRun");
///     b.State("Run", {kBasic, "Run"}).To("Idle").IfNot("ToRun").Fade(0.2f);
///     b.State("Punch", {kBasic, "Punch"}).EventAt(0.4f, "Hit").Then("Idle");
///     b.AnyStateTo("Punch").IfTrigger("Punch");
///     animator.SetController(b.Build());
class AnimatorBuilder {
public:
    AnimatorState& State(std::string name, Motion motion = {});
    /// Mixes the two motions on either side of the parameter's value, keeping them in step.
    AnimatorState& Blend(std::string name, std::string parameter, std::vector<BlendPoint> points);
    /// Tried before a state's own. Only a trigger makes it restart the state that is already playing.
    AnimatorTransition& AnyStateTo(std::string state);
    /// Declares a parameter that nothing else names, or gives one another first value.
    void Parameter(std::string_view name, double first = 0);
    /// What follows goes into a new layer, which overrides the others on these bones and all below them.
    void Layer(std::vector<std::string> mask = {});

    /// Fatal for a layer without states or a transition to an unknown one.
    AnimatorController Build() const;

private:
    AnimatorGraph graph_;
};

}  // namespace brawn
