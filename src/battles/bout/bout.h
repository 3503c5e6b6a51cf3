#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"

namespace brawn {

struct CharacterInfo;

/// On the root of a slap, sumo, arm-wrestling or twerk bout, which brings a camera of its own. While it lives
/// the sandbox's camera is off. However it ends, that camera is back and time runs.
class Bout final : public Component {
public:
    /// The one that `part` is in.
    static Bout& Of(const Component& part) { return *part.Owner().GetInParent<Bout>(); }

    /// The selected stage, under `parent`.
    static GameObject& BuildStage(GameObject& parent);
    /// A character under `parent`, at its usual size, facing `yaw`.
    static GameObject& Spawn(const CharacterInfo& character, GameObject& parent, Vec3 position, float yaw,
                             AnimatorController controller);
    /// The same for the player's character, in its saved kit and head gear.
    static GameObject& SpawnPlayer(GameObject& parent, Vec3 position, float yaw,
                                   AnimatorController controller);

    /// Stops time under the pause screen, which can resume, restart or give up. Harmless twice.
    void Pause();

    // Each of these takes the whole bout away. Only the first to be called counts.

    void EndInWinScreen();
    void EndInLoseScreen();
    /// The same bout afresh, through the loading screen.
    void Repeat();

    void Awake() override;
    void OnDisable() override;

private:
    void End(void (*next)());

    Ref<GameObject> pause_;
};

}  // namespace brawn
