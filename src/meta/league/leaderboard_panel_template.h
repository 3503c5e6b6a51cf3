#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

struct CharacterInfo;

/// One row of the ladder.
class LeaderboardPanelTemplate final : public Component {
public:
    Ref<Image> panelBase;
    /// The row's colour, and the icon of a boss, by `CharacterType`.
    std::array<Color, 4> panels;
    std::array<Ref<GameObject>, 4> emblems;
    Ref<Image> portrait;
    Ref<Text> playerRank;
    Ref<Text> playerName;
    Ref<Text> playerPower;
    /// Marks one who is beaten.
    Ref<GameObject> beatenMark;
    Color dullColour{0.6f, 0.6f, 0.6f, 1};

    /// The row adds a boss's bonus to `healthPoints`.
    void SetPanelInformation(const CharacterInfo& characterInfo, int rank, int healthPoints, bool dullPanel);
    /// Greys the row.
    void ChangeColor();
    Ref<GameObject> Emblem(CharacterType type) const { return emblems[static_cast<int>(type)]; }
};

}  // namespace brawn
