#pragma once

// What tells the playable characters apart on a body that is already built: the colour of the skin, and the
// hair with its colour. Each list is indexed like the configuration's characters.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

class MeshRenderer;
class SkinnedMeshRenderer;
class Text;

struct CharacterLooks {
    /// Its first material is the skin, and its second the clothes.
    Ref<SkinnedMeshRenderer> Skin;
    Ref<MeshRenderer> Face;
    /// The hair that each character wears. Two may share one.
    std::vector<Ref<GameObject>> Hair;
    std::vector<Color> SkinMat;
    std::vector<Color> HairMat;

    /// How many looks there are.
    int Count() const { return static_cast<int>(Hair.size()); }
    /// Paints look `k`, and shows its hair alone. The clothes stay.
    void Apply(int k) const;
};

/// Puts a character's look on a player's body, and makes that character the player's own.
class PlayerSetter final : public Component {
public:
    CharacterLooks looks;

    /// Also stores it as the current character, owned, and reports the unlock.
    void ChangePlayer(int val);
};

/// A bystander in a look drawn at random, in random clothes, as muscular as the look's number says, and
/// labelled with that number. It draws again whenever it is switched on.
class RandomSkinPlayer final : public Component {
public:
    CharacterLooks looks;
    /// Colours for the second material.
    std::vector<Color> Clothes;
    /// Shows the look's number, from 1.
    Ref<Text> Tp;

    void OnEnable() override;

private:
    void Draw();
};

/// Switches on one child of `BackContainer`, drawn at random, at its first frame.
class RandomProp final : public Component {
public:
    Ref<GameObject> BackContainer;

    void Start() override;
};

}  // namespace brawn
