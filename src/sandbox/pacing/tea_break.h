#pragma once

#include "engine/scene/game_object.h"
#include "sandbox/pacing/player_hold.h"

namespace brawn {

class Text;

/// Whenever its object is shown: holds the player, shows an interstitial, pays for it and hides again.
class teabreakController final : public Component {
public:
    static constexpr float kSecondsBeforeAd = 2;
    static constexpr float kSecondsAfterAd = 1;

    Ref<Text> money;
    /// The coins of this break.
    int number = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAdTeaBreak();
    void Turnoff();

    PlayerHold hold_;
};

/// Adds the pop-up, inactive. It is the home screen's `TeaBreak`.
GameObject& AddTeaBreak(GameObject& parent);

}  // namespace brawn
