#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brawn {

class Image;
class Text;

/// Its text reads how full `Filler` is, as a whole percentage.
class PercentageController final : public Component {
public:
    Ref<Image> Filler;

    void Update() override;
};

/// A level-up label on its first child: the level just left, and then, on `UpdateText`, the new one.
class TextControllerLevelUp final : public Component {
public:
    Ref<Text> TextObject;

    void UpdateText();

    void Start() override;
};

/// A number that floats off a fighter: red for the player's own loss, green for what he took from the
/// opponent.
class DamageText final : public Component {
public:
    std::string messageText;
    bool isPlayerDamaged = false;
    Ref<Text> message;

    void DestroyMe();

    void Start() override;
};

}  // namespace brawn
