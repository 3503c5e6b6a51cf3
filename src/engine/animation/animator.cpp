/*
 * Turns a controller's playing states into bone poses, object movement, property writes and calls
 * into the game. Each layer holds its own states, while the parameters are shared by all layers. A
 * step first takes transitions and moves the playheads, then poses, moves the object and applies
 * properties, and calls out last, since the game may change anything in reply. `SetController` and
 * `CrossFade` pose the bones at once instead of waiting for a step.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_layer.h"
#include "engine/animation/clip_sampling.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace brawn {
namespace {

auto& animators = PerRun<ActiveList<Animator>>();

// `share.to` runs on across passes: 2.25 passes of a 2 s motion give 4.5 s, which has to be
// brought into a single pass for sampling.
float ClipTime(const AnimatorLayer::Share& share) {
    return WrapTime(share.to, share.motion.Duration(), share.loop);
}

}  // namespace

Animator::Animator(AnimatorController controller) : mixer_(std::make_unique<PoseMixer>()) {
    SetController(std::move(controller));
}

// Defined here because the header only forward-declares `PoseMixer` and `AnimatorLayer`, and
// destroying them needs the full types.
Animator::~Animator() = default;

void Animator::SetController(AnimatorController controller, float fade) {
    controller_ = std::move(controller);
    parameters_ = controller_ ? controller_->parameterDefaults : std::vector<double>{};
    // Layers that remain keep their playing states, which is what `fade` fades from.
    layers_.resize(controller_ ? controller_->layers.size() : 0);
    mixer_->ForgetClips();
    RestartLayers(fade);
    PoseBones();
}

void Animator::RestartLayers(float fade) {
    for (int layer = 0; HasLayer(layer); ++layer) layers_[layer].Restart(controller_, layer, fade);
}

// Names and values run in parallel. Without a controller there are no values, so the loop never
// touches the null pointer.
void Animator::Set(std::string_view name, double value) {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameterNames[i] == name) parameters_[i] = value;
    }
}

double Animator::Get(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameterNames[i] == name) return parameters_[i];
    }
    return 0;
}

bool Animator::HasLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(layers_);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!HasLayer(layer) || !layers_[layer].Enter(state, seconds, normalizedTime)) {
        return Log::Warning("\"{}\" has no animator state \"{}\" in layer {}", Owner().name, state, layer);
    }
    // A state just entered stands at its first blend point, so the mix must be read before posing.
    layers_[layer].UpdateBlend(parameters_);
    PoseBones();
}

void Animator::HoldAt(float seconds, int layer) {
    if (HasLayer(layer)) layers_[layer].HoldAt(seconds);
}

std::string_view Animator::StateName(int layer) const {
    return HasLayer(layer) ? layers_[layer].StateName() : std::string_view{};
}

bool Animator::IsInTransition(int layer) const {
    return HasLayer(layer) && layers_[layer].IsFading();
}

float Animator::NormalizedTime(int layer) const {
    return HasLayer(layer) ? static_cast<float>(layers_[layer].NormalizedTime()) : 0;
}

float Animator::StateDuration(int layer) const {
    return HasLayer(layer) ? layers_[layer].StateDuration() : 0;
}

PoseMixer& Animator::LendBones(Component& borrower) {
    borrower_ = borrower;
    return *mixer_;
}

void Animator::OnEnable() {
    animators.Add(*this);
    PoseBones();
}

void Animator::Start() {
    // On a live object the bones may have been added after this component.
    mixer_->ForgetClips();
}

void Animator::OnDisable() {
    animators.Remove(*this);
    // Only the layers go back; the parameters keep their values.
    if (!Owner().IsActiveInHierarchy()) RestartLayers(0);
}

void Animator::OnDestroy() {
    mixer_->Release();
}

void Animator::StepAll() {
    animators.ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::Step() {
    if (!controller_ || borrower_) return;
    const float delta = unscaledTime ? Time::kTick : Time::DeltaTime();
    // Layers go in order over the same parameters, so a trigger used by one layer is already
    // cleared for those after it.
    for (AnimatorLayer& layer : layers_) {
        // Before moving on, so that a state's last pose has been shown and its last events sent.
        layer.TakeTransition(parameters_);
        layer.UpdateBlend(parameters_);
        layer.Advance(delta, speed);
    }
    PoseBones();
    if (applyRootMotion) MoveWithRoot();
    ApplyProperties();
    Notify();
}

void Animator::PoseBones() {
    // Nothing is posed while disabled; `OnEnable` catches up.
    if (!controller_ || borrower_ || !IsActiveAndEnabled()) return;
    mixer_->Begin();
    for (int layer = 0; HasLayer(layer); ++layer) {
        layers_[layer].ForEachShare([&](const AnimatorLayer::Share& share) {
            mixer_->Add(Owner(), share.motion.Bones(), ClipTime(share), share.weight, layer,
                        layers_[layer].Mask());
        });
    }
}

void Animator::MoveWithRoot() {
    Transform travel;
    layers_.front().ForEachShare([&](const AnimatorLayer::Share& share) {
        const Transform own = share.motion.RootTravel(share.from, share.to, share.loop);
        travel.position += own.position * share.weight;
        travel.rotation *= glm::slerp(kNoRotation, own.rotation, share.weight);
    });
    const GameObject* root = mixer_->RootBone();
    if (!root || (travel.position == Vec3{0} && travel.rotation == kNoRotation)) return;

    GameObject& owner = Owner();
    // The travel is in the space of the root bone's parent. Each turn carries it one level up, the
    // owner's own rotation and scale included, until it fits the owner's local position. With an
    // owner scaled by 2 and nothing else in between, 0.1 of travel becomes 0.2.
    for (const GameObject* above = root->Parent(); above && above != owner.Parent();
         above = above->Parent()) {
        travel.position = above->LocalRotation() * (above->LocalScale() * travel.position);
    }
    owner.SetLocal({owner.LocalPosition() + travel.position,
                    glm::normalize(owner.LocalRotation() * travel.rotation), owner.LocalScale()});
}

void Animator::ApplyProperties() {
    struct Write {
        Motion motion;
        float time;
        float weight;
    };
    // Gathered first: a property may switch objects on, and what wakes there may call this animator.
    std::vector<Write> writes;
    for (const AnimatorLayer& layer : layers_) {
        float layerWeight = 0;
        layer.ForEachShare([&](const AnimatorLayer::Share& share) {
            // Each weight is the share's part of the sum so far: shares of 0.2, 0.3 and 0.5 get 1,
            // 0.6 and 0.5. Blended over one another in turn, these give back the original mix.
            layerWeight += share.weight;
            if (share.motion.Properties())
                writes.push_back({share.motion, ClipTime(share), share.weight / layerWeight});
        });
    }
    for (const Write& write : writes) write.motion.Properties()->Apply(Owner(), write.time, write.weight);
}

void Animator::Notify() {
    // The game may answer by changing the state or the controller, or by destroying all this.
    const AnimatorController playing = controller_;
    const auto undisturbed = [&] { return IsAlive() && controller_ == playing; };
    for (int layer = 0; undisturbed() && HasLayer(layer); ++layer) {
        // Both lists are taken before calling out, because a listener may enter another state and
        // so change the layer.
        const auto exitCalls = layers_[layer].TakeExitCalls();
        const auto events = layers_[layer].PassedEvents();
        for (const auto& call : exitCalls) {
            if (undisturbed()) call(*this);
        }
        for (const auto& passed : events) {
            if (undisturbed()) SendAnimationEvent(Owner(), *passed.event);
        }
    }
}

}  // namespace brawn
