#pragma once

#include <vector>

#include "framework/palette.h"
#include "framework/screens/cut_scene_base.h"

namespace brawn {

class Button;
class Image;
class MeshRenderer;

/// A level lost: the knock-out again, and a video's worth of second chance. Paid, the player gets up and the
/// round starts over; refused or let pass, the opponent takes the win.
class DefaultOutroCutscene final : public CutSceneBase {
public:
    static constexpr const char* kPlayerTrack = "PlayerTrack";
    static constexpr const char* kOpponentTrack = "OpponenetTrack";
    /// Where a refusal goes on the main timeline: the opponent's triumph.
    static constexpr float kRefusalTime = 12.98f;

    Ref<GameObject> playerPosition;
    Ref<GameObject> opponentPosition;
    /// The crater that the revived player bursts out of, in the colour of the player's kit or else this.
    Color defaultMeteorMaterial = palette::kCoin;
    std::vector<Ref<MeshRenderer>> meshData;
    /// 0 the defeat, 1 the comeback.
    std::vector<Timeline> timelines;
    /// Holds both buttons and the dial.
    Ref<GameObject> offer;
    Ref<Button> reviveBtn;
    Ref<Button> noThanksBtn;
    /// Counts the offer down, from its start to the decision, in timeline seconds.
    Ref<Image> offerRing;
    float offerStart = 0;
    float decisionTime = 0;
    bool revived = false;

    void OnShow() override;
    void OnHide() override { VexaScreen::OnHide(); }
    void OnAnimationEvent(const AnimationEvent& event) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActivateReviveButton(bool v);
    /// Asks for the video, with the timeline held.
    void ReviveBtn();
    /// The video's pay-off.
    void ReviveFunction();
    /// The video was closed early, or there was none.
    void RewardedFailed();
    void NoThanksBtn();
    /// The end of the offer: a paid revive switches to the comeback.
    void ReviveDecision();
    void Revived_Success();
    void Revived_Failed();

private:
    void SetButtonsInteractable(bool interactable);

    /// The player's copy's faces: crying on the floor, angry once back up.
    Ref<GameObject> cryingFace_;
    Ref<GameObject> angryFace_;
    /// Between the request for the video and its answer.
    bool awaitingVideo_ = false;
};

Template OutroCutsceneTemplate();

}  // namespace brawn
