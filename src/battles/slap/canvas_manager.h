#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class GameController;
class HealthBar;
class Image;
class Slapper;
class Text;
class Tutorial1;
class UpgradeButton;
struct CharacterInfo;

/// The slap duel's interface, and the keeper of its health, its coins, its offers and its endings.
class CanvasManager final : public Component {
public:
    /// One slapper's share of the screen.
    struct Corner {
        Ref<GameObject> root;
        Ref<HealthBar> bar;
        Ref<Image> portrait;
        Ref<Text> name;
        /// The damage that floats up.
        Ref<Text> damage;
    };

    Ref<GameController> gamecontroller;
    Corner playerCorner;
    Corner enemyCorner;
    Ref<Text> LevelNo;

    Ref<GameObject> buttonParent;
    Ref<UpgradeButton> HealthIncButton;
    Ref<UpgradeButton> PowerIncButton;
    Ref<GameObject> maxHealthBtn;
    Ref<GameObject> doublePowerbtn;
    Ref<GameObject> pauseButton;

    Ref<GameObject> FailPanel;
    Ref<GameObject> Restartbutton;
    Ref<GameObject> onebutton;
    Ref<GameObject> nothanksbutton;
    Ref<Text> FailCoinText;
    Ref<Text> FailRewardText;

    /// The stand-alone scene adds these; the league's duel has none of them. With a `CompletePanel`, a win
    /// shows it in place of the win screen.
    Ref<GameObject> CompletePanel;
    Ref<Text> CompleteCoinText;
    Ref<Text> CompleteRewardText;
    Ref<GameObject> SettingPanel;
    /// The slaps of a bonus level, and its row of them.
    Ref<GameObject> SlapPanel;
    std::vector<Ref<Image>> SlapIcons;

    /// Shown at the very first bout.
    Ref<GameObject> TutorialGirlImage;
    Ref<Tutorial1> tutorial;

    /// Puts their faces and names over the bars.
    void Introduce(const CharacterInfo& player, const CharacterInfo& opponent);
    /// Each deals the current slap's power.
    void ReduceEnemyHealth();
    void ReducePlayerHealth();
    /// Pays the consolation and, a moment later, offers the way on.
    void Lose();
    void HideButtons();
    void ShowRewardButtons();
    void HideRewardButtons();
    void SlapsLeft();

    // Buttons
    void IncreaseHealth();
    void IncreasePower();
    void ShowAdForFullHealth();
    void ShowAdForDoublePower();
    void ShowAdForExtraSlap();
    void FailNoThanks();
    /// The fail panel with nothing but its restart button.
    void LosePanel();
    void SettingsOnAnimations();
    void SettingsAnimations();
    /// The completion panel's two, defined with the stand-alone scene.
    void Get5x();
    void NoThanks();

    // What coins and videos buy
    void RewardHealth();
    void RewardPower();
    void RewardMaxHealth();
    void RewardDoubleSlapPower();
    void PlusOne();

    void Start() override;
    void Update() override;

private:
    void ShowUpgrades();
    bool Buy(int price);
    void Pay(int reward, Ref<Text> balanceText, Ref<Text> rewardText);
    void ShowHit(const Corner& corner, const Slapper* victim);
    void ShowFailPanel(bool offerExtraSlap);
    void ShowFireHand(bool shown);
    void FinishWin();
    Routine BlinkFingers();

    AdGuard counter;
    bool OneTime = false;
};

/// Fills `root` with the duel's interface and its gauge, and wires both to `controller`.
CanvasManager& AddSlapHud(GameObject& root, GameController& controller);

}  // namespace brawn
