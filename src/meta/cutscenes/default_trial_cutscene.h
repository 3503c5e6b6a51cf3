#pragma once

#include "framework/palette.h"
#include "framework/screens/cut_scene_base.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class MeshRenderer;
class Text;

/// A level-up that brings a character: the first one not yet owned crashes in, and poses until the player
/// claims it for a video or declines.
class DefaultTrialCutscene final : public CutSceneBase {
public:
    Ref<GameObject> playerPosition;
    Ref<Text> nameLabel;
    /// The meteor and its crater, which take the colour of the character's kit, or else the default.
    std::vector<Ref<MeshRenderer>> meshData;
    Color defaultMeteorMaterial = palette::kOrange;

    void OnShow() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

    /// The timeline's signals: one marks the start of the loop, and the other goes back there.
    void GetCurrentTime();
    void StartLoop();

    /// Asks for the video.
    void GetTrialBtn();
    /// Its pay-off: the character is owned and chosen.
    void GetTrialFunction();
    /// Ends the cutscene, and shows the new character in the selection screen or, without one, in town.
    void GotoLevelSelectionScreen();

private:
    float timeStamp = 0;
    AdGuard Counter;
};

Template TrialCutsceneTemplate();

}  // namespace brawn
