#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace brawn {

enum class EquipmentType { rod, dumbell, treadmill, female };

/// Holds what its character trains with. All of it is hidden until a gym mode shows it.
class GymEquipmentManager final : public Component {
public:
    struct EquipmentManager {
        EquipmentType equipmentType = EquipmentType::rod;
        std::vector<Ref<GameObject>> equipmentContainer;
    };

    std::vector<EquipmentManager> equipmentManager;
    /// The default equipment of each type, from the first row of that type. Filled when enabled.
    std::map<EquipmentType, std::vector<Ref<GameObject>>> defValues;

    /// Empty parents for the variation props, which need no placing.
    Ref<GameObject> girlPropContainer;
    Ref<GameObject> rightTrophyContainer;
    Ref<GameObject> leftTrophyContainer;

    /// The racks, with a child for each prop level. A bench item brings the bench with it.
    Ref<GameObject> BackContainer;
    Ref<GameObject> BackContainerFarm;
    Ref<GameObject> BnechItems;

    void OnEnable() override;

    /// Shows or hides the default equipment of a type, if it has any.
    void ShowEquipment(EquipmentType type, bool shown);

    // For each rack: show the stored level; store and show the next, which after the last is 1; hide it.
    void BackContainerSetter();
    void BackContainerNewProp();
    void BackContainerTurnOff();

    void BackContainerSetterFarm();
    void BackContainerNewPropFarm();
    void BackContainerTurnOffFarm();

    void BenchContainerSetterFarm();
    void BecnhNewPropFarm();
    void BenchTurnOffFarm();
};

}  // namespace brawn
