#pragma once

#include <optional>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/render_settings.h"
#include "framework/screens/menu_screens.h"

namespace brawn {

class Camera;
class Text;
struct CharacterInfo;

/// Both fighters on their podiums in the arena for a moment; then a stage is drawn for the fight and its
/// cutscene begins. It stands far from the town, with a camera of its own.
class DefaultVersusMenu final : public VersusMenu {
public:
    /// Farther from the town and from the cutscenes' set than any camera sees.
    static constexpr Vec3 kSetOrigin{0, 0, -4000};
    /// Seconds on show before the stage is drawn.
    static constexpr float kStartDelay = 1.5f;
    /// The fight is held on one of the first few stages.
    static constexpr int kStageChoices = 5;

    Ref<GameObject> playerPosition;
    Ref<GameObject> opponentPosition;
    /// Both previews'. Its "Blend" picks the pose: 0 and 1 for a woman, 2 and 3 for a man.
    AnimatorController playerController;
    /// The start may still happen.
    bool btnCondition = true;
    /// As the emblem lands, `kSlamAt` seconds in.
    AudioClip slamSound;
    static constexpr float kSlamAt = 0.45f;
    /// Switched on once the opponent's numbers are final, which fills it in.
    Ref<GameObject> info;
    Ref<Camera> setCamera;

    void OnShow() override;
    /// Back to the list that the fight was chosen from, with the start called off.
    void OnBackBtn() override;
    /// Stands a copy of the character on the podium, in place of whoever was there.
    void ShowPlayer(const CharacterInfo& player, GameObject& position);
    /// Draws the stage and opens its cutscene. Only the first call counts.
    void StartGameBtn();
    /// Fits player 2 to the player's difficulty tier.
    void ApplyDifficulity();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the set covers up, and puts back.
    struct Borrowed {
        RenderSettings light;
        std::uint32_t cullingMask = 0;
    };
    std::optional<Borrowed> borrowed_;
};

/// The names, ranks and health of both, filled in when it is switched on.
class VersusMenuInfo final : public Component {
public:
    Ref<Text> pName;
    Ref<Text> oName;
    Ref<Text> pRank;
    Ref<Text> oRank;
    Ref<Text> pHealth;
    Ref<Text> oHealth;

    void OnEnable() override;
};

Template VersusMenuTemplate();

}  // namespace brawn
