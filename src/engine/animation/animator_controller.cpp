/*
 * Builds the graph that animators share. The builder records states and transitions by name in its
 * last layer, so a transition may lead to a state written later. `Build` then copies the graph and
 * turns the names of targets and condition parameters into indices, which a layer uses while it
 * plays.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

namespace brawn {
namespace {

// Returns the parameter's index, adding it at the end with a default of 0 if it is new. Declaring
// a known name changes nothing, so indices handed out earlier stay right.
int Declare(AnimatorGraph& graph, std::string_view parameter) {
    auto& names = graph.parameterNames;
    auto found = std::ranges::find(names, parameter);
    if (found == names.end()) found = names.emplace(found, parameter);
    graph.parameterDefaults.resize(names.size());
    return static_cast<int>(found - names.begin());
}

}  // namespace

AnimatorTransition& AnimatorTransition::Require(std::string parameter, Test test, double value) {
    conditions_.push_back({std::move(parameter), test, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float passes) {
    exitTime_ = passes;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fade_ = seconds;
    return *this;
}

AnimatorState& AnimatorState::Speed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::Loop(bool loop) {
    loop_ = loop;
    return *this;
}

AnimatorState& AnimatorState::EventAt(float fraction, std::string name, float value) {
    events_.push_back({fraction, std::move(name), value});
    return *this;
}

AnimatorState& AnimatorState::OnExit(std::function<void(Animator&)> call) {
    onExit_ = std::move(call);
    return *this;
}

// Only the name is stored here; the target's index stays -1 until `Build`.
AnimatorTransition& AnimatorState::To(std::string state) {
    transitions_.emplace_back().targetName_ = std::move(state);
    return transitions_.back();
}

AnimatorState& AnimatorBuilder::State(std::string name, Motion motion) {
    // A plain state is a blend of one motion without a parameter, so its parameter index stays -1
    // and `UpdateBlend` passes over it.
    return Blend(std::move(name), "", {{0, std::move(motion)}});
}

AnimatorState& AnimatorBuilder::Blend(std::string name, std::string parameter,
                                      std::vector<BlendPoint> points) {
    if (points.empty()) Log::Fatal(fmt::format("the blend \"{}\" has no motions", name));
    // `UpdateBlend` walks the thresholds upwards and relies on this order.
    std::ranges::stable_sort(points, {}, &BlendPoint::threshold);
    AnimatorState& state = graph_.layers.back().states.emplace_back();
    state.name_ = std::move(name);
    state.points_ = std::move(points);
    if (!parameter.empty()) state.blendParameter_ = Declare(graph_, parameter);
    return state;
}

AnimatorTransition& AnimatorBuilder::AnyStateTo(std::string state) {
    AnimatorTransition& transition = graph_.layers.back().fromAnyState.emplace_back();
    transition.targetName_ = std::move(state);
    return transition;
}

void AnimatorBuilder::Parameter(std::string_view name, double first) {
    const int index = Declare(graph_, name);
    graph_.parameterDefaults[index] = first;
}

void AnimatorBuilder::Layer(std::vector<std::string> mask) {
    // The graph begins with one layer, so the first call opens the second. New states then no
    // longer go to the earlier one.
    graph_.layers.push_back({std::move(mask)});
}

AnimatorController AnimatorBuilder::Build() const {
    // Linking works on a copy, so the builder can be extended and built again.
    const auto graph = std::make_shared<AnimatorGraph>(graph_);
    for (AnimatorGraph::Layer& layer : graph->layers) {
        if (layer.states.empty()) Log::Fatal("an animator layer has no states");
        // Targets are looked up within the same layer, and the first of equal names wins.
        const auto link = [&](AnimatorTransition& transition) {
            const auto target =
                std::ranges::find(layer.states, transition.targetName_, &AnimatorState::name_);
            if (target == layer.states.end()) {
                Log::Fatal(
                    fmt::format("a transition leads to the unknown state \"{}\"", transition.targetName_));
            }
            transition.target_ = static_cast<int>(target - layer.states.begin());
            for (auto& condition : transition.conditions_)
                condition.parameter = Declare(*graph, condition.name);
        };
        std::ranges::for_each(layer.fromAnyState, link);
        for (AnimatorState& state : layer.states) std::ranges::for_each(state.transitions_, link);
    }
    return graph;
}

}  // namespace brawn
