#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/ui_kit/operation.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

/// The offer of a second chance for a video, with a ring that counts down in scaled time. What the video
/// pays is its owner's business.
class ReviveCountdown final : public Component {
public:
    /// The answers come after the card, as a finger that is still drumming on the fight must not answer by
    /// accident.
    static constexpr float kAnswersAfter = 0.6f;
    /// The clock waits until the answers have popped in too, so that a first-time reader has all of it.
    static constexpr float kSettleSeconds = kAnswersAfter + 0.3f;

    float seconds = 6;
    /// From then on the offer is closed, so that no video starts just as the time runs out.
    float lastCall = 5.2f;
    /// Once for each `Show`, when the time is up or the player refuses. The panel is hidden by then.
    Event<> onGiveUp;

    Ref<Image> filler;
    Ref<Text> secondsLeft;
    Ref<GameObject> answers;
    Ref<Button> reviveButton;

    /// Pops the card in and counts from the start, once the card and its answers are there to read.
    void Show();
    /// Stops the count without giving up: for a revive that was paid.
    void Hide();
    /// The "No thanks" button.
    void Refuse();
    bool CanRevive() const;
    /// False while the card is still popping in.
    bool IsCounting() const;

    void Update() override;

private:
    void Draw();

    float TimeSpent = 0;
    /// Seconds since `Show`, until the clock starts.
    float settling_ = 0;
};

/// Hidden at first. It covers `parent`; `revive` is its video button.
ReviveCountdown& AddReviveCountdown(GameObject& parent, kit::Operation<> revive);

}  // namespace brawn
