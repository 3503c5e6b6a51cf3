#pragma once

#include "engine/scene/game_object.h"
#include "sandbox/pacing/player_hold.h"

namespace brawn {

/// The welcome of a first launch. It holds the player still until any touch, which goes on to steer him.
class TurtorialStart final : public Component {
public:
    void Clicked() { Owner().SetActive(false); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    PlayerHold hold_;
};

/// Adds the overlay, inactive. It is the home screen's `TutorialPage`.
GameObject& AddTutorialStart(GameObject& parent);

}  // namespace brawn
