#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

/// A row of stars, which are its children, and a bar that every claimed win fills by half.
class SummaryStarSystem final : public Component {
public:
    /// Hidden in the first frame.
    Ref<GameObject> claimBtn;
    Ref<GameObject> claim2XBtn;
    Ref<GameObject> claimBtn_Day1;
    Ref<Image> chProgressBar;
    Ref<Text> chProgressTxt;

    void Start() override;
    /// Lights `count` stars, one a second, and then fills the bar.
    void showStars(int count);

private:
    Routine RevealStars(int count);
    void ShowProgress(float share);

    /// The lit picture of each.
    std::vector<Ref<GameObject>> stars;
    float fromVal = 0;
    float toVal = 0;
};

/// A panel with three stars, for a screen that rates a result.
Template SummaryStarsTemplate();

}  // namespace brawn
