#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/place.h"

namespace brawn {

class Image;
class Text;

/// The level bar. The numbers change at once; a bright lead shows each gain and the fill runs after it.
class LevelMeter final : public Component {
public:
    Ref<Text> LevelNumber;
    Ref<Text> Experience;
    Ref<Text> TotalExperience;
    Ref<Image> LevelBarFiller;
    Ref<Image> lead;
    Ref<GameObject> badge;
    Ref<GameObject> bar;

    /// The first call is not animated. After a new level the bar runs full before it starts again.
    void Show(int level, int experience, int threshold);

    void Update() override;

private:
    int level_ = 0;
    float target_ = 0;
    float shown_ = 0;
    /// Still filling the bar of the level that was left.
    bool toppingUp_ = false;
};

/// 520 wide, with the level's badge on its left end.
LevelMeter& AddLevelMeter(GameObject& parent, const kit::Place& place);

}  // namespace brawn
