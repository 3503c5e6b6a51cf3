#pragma once

#include "battles/entry/battle_zones.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

struct CharacterInfo;

/// Shuffles through faces for three seconds, stops on the opponent's, and has its zone start the battle.
class SearchingPanel : public Component {
public:
    static constexpr float kSearchSeconds = 3;
    /// From here on the opponent is found, and there is no backing out.
    static constexpr float kCancelSeconds = 2.2f;

    float TimeSpent = 0;

    kit::CardParts playerCard;
    kit::CardParts opponentCard;
    Ref<GameObject> foundBurst;
    Ref<Text> status;
    Ref<Image> progress;
    Ref<Button> cancel;

    void OnEnable() override;
    void OnDisable() override;
    void EXITMenu();

private:
    virtual MenuZone* Zone() const = 0;
    /// Whom the battle will be against; null if there is nobody.
    virtual const CharacterInfo* Opponent() const;

    Routine StartSearching();
    Routine Shuffle();
    void ShowFound(bool found);
};

class FightStarter final : public SearchingPanel {
    MenuZone* Zone() const override { return FightingController::instance.Get(); }
};

class SlapStarter final : public SearchingPanel {
    MenuZone* Zone() const override { return SlapController::instance.Get(); }
};

class SumoStarter final : public SearchingPanel {
    MenuZone* Zone() const override { return SumoController::instance.Get(); }
    const CharacterInfo* Opponent() const override;
};

class TwerkStarter final : public SearchingPanel {
    MenuZone* Zone() const override { return TwerkZone::instance.Get(); }
};

/// Gives the home screen its four battle menus, closed.
void AddSearchingPanels(GameObject& root, DefaultMainMenu& home);

}  // namespace brawn
