#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace brawn {

class AnimatorLayer;
class PoseMixer;

/// Runs a controller on the objects below its own, which clips find by name. Events go to the components
/// beside it: once per pass at any forward speed, from the current state only, and from the stronger clip of
/// a blend. Disabling it pauses it; deactivating its object sends it back to its first states.
class Animator final : public Component {
public:
    explicit Animator(AnimatorController controller = {});
    ~Animator() override;

    float speed = 1;
    /// Ignores the time scale.
    bool unscaledTime = false;
    /// Whether the travel of the "Root" bone moves this object. The bone itself stays put either way.
    bool applyRootMotion = false;

    const AnimatorController& Controller() const { return controller_; }
    /// Starts it afresh, fading from the old pose over `fade` seconds. With none, the pose stays as it is.
    void SetController(AnimatorController controller, float fade = 0);
    /// Back to the controller's first states and values.
    void Rebind() { SetController(controller_); }

    // A parameter that the controller lacks ignores writes and reads as 0.

    void SetBool(std::string_view name, bool value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInteger(std::string_view name, int value) { Set(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1); }
    void ResetTrigger(std::string_view name) { Set(name, 0); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }

    /// Starts the state at once, even if it is the current one. An unknown state is only a logged warning.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0) {
        CrossFade(state, 0, layer, normalizedTime);
    }
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0);
    /// From the next step, keeps the current state at exactly this time, for a caller that has its own clock.
    /// Until the next `Play` or `CrossFade` it takes no transition, and a fade runs on whatever `speed` is.
    void HoldAt(float seconds, int layer = 0);

    /// A state is current from the moment the fade into it begins. Empty without a controller.
    std::string_view StateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
    bool IsInTransition(int layer = 0) const;
    /// Passes played of the current state. It goes on past 1 even if the state does not loop.
    float NormalizedTime(int layer = 0) const;
    /// Seconds in one pass of the current state at speed 1.
    float StateDuration(int layer = 0) const;

    /// For timelines: the controller waits while `borrower` poses the bones, until it returns them or is
    /// gone.
    PoseMixer& LendBones(Component& borrower);
    void ReturnBones() { borrower_ = nullptr; }

    /// For the engine: one step of every enabled animator.
    static void StepAll();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;
    bool HasLayer(int layer) const;
    void RestartLayers(float fade);
    void Step();
    void PoseBones();
    void MoveWithRoot();
    void ApplyProperties();
    void Notify();

    AnimatorController controller_;
    std::vector<double> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::unique_ptr<PoseMixer> mixer_;
    Ref<Component> borrower_;
};

}  // namespace brawn
