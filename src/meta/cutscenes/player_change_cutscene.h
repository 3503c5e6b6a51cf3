#pragma once

#include "framework/screens/cut_scene_base.h"

namespace brawn {

class Text;

/// A new fighter joins: the first character not yet owned becomes the player's own and current as soon as
/// this is built, the player's body takes on that look, and the newcomer powers up on a set of its own.
class PlayerChangeCutScene final : public CutSceneBase {
public:
    /// Whether the last character checked was locked.
    bool locked = false;
    /// The character that joined, or 0 when all were owned.
    int val = 0;
    /// Where the newcomer stands.
    Ref<GameObject> playerPosition;
    Ref<Text> nameLabel;

    void Awake() override;
    void OnShow() override;
    void Update() override;
};

Template PlayerChangeCutSceneTemplate();

/// Plays it over whatever is in front, as the level-up cutscenes do, and gives the home screen its buttons
/// back when it ends.
void OpenPlayerChangeCutScene();

}  // namespace brawn
