#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/character/props_data.h"

namespace brawn {

class MeshRenderer;

/// Dresses its character in a kit and a head gear.
class PropsManager final : public Component {
public:
    std::vector<PropsData> Characters;
    std::vector<PropsData> kits;
    std::vector<PropsData> headGear;

    /// The body. Its first material is the skin, and the rest are the kit's.
    Ref<MeshRenderer> meshInfo;
    /// Holds the head gear and nothing else.
    Ref<GameObject> headGearPosition;
    /// Unset for hair that fits under anything.
    Ref<GameObject> tallHair;
    /// Shown in its place while it is hidden.
    Ref<GameObject> flatHair;

    /// What is being worn.
    int kitIndex = 0;
    int headGearIndex = 0;
    /// The profile's character when the stored props were put on.
    int PlayerIndex = 0;

    /// Puts on what the profile has stored for that character.
    void SetPlayerOneProps(std::string_view charID);
    /// None of these stores anything. An index out of range counts as the nearest valid one.
    void ChangeProps(int kit, int gear);
    void ChangeKit(int index);
    void ChangeHeadGear(int index);
    /// The colour of the kit's first material, or `otherwise` when it is undressed.
    Color KitColor(Color otherwise) const;
};

}  // namespace brawn
