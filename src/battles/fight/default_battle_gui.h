#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/gym/combo_meter.h"
#include "framework/screens/battle_gui.h"
#include "framework/ui_kit/parts.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class HealthBar;
class ReviveCountdown;
class UpgradeCard;
class CharacterUpdateSystem;
class VersusIntro;
class DefaultGameTutorial;

/// A damage number on its way up, for the next to keep clear of.
struct RisingDamageNumber {
    Ref<GameObject> number;
    /// Where it began, in the HUD's units.
    Vec2 spot{0};
    /// Its text's, unswollen.
    Vec2 size{0};
    double shownAt = 0;
};

/// The HUD of the fight and of the punching bag. A fight is not ended by ordinary hits, which stop at one
/// life point: the next one freezes it, and this has the finishing move cast.
class DefaultBattleGUI final : public BattleGUI {
public:
    struct ComboAnnouncer {
        int hits = 0;
        AudioClip audio;
    };
    struct AnnouncerOptions {
        /// The first three rounds are called by number.
        AudioClip round1, round2, round3, otherRounds;
        AudioClip fight, finishIt, warning, parry, counterHit, firstHit, ko, timeOver, perfect;
        AudioClip player1Wins, player2Wins;
        std::vector<ComboAnnouncer> combos;
    };
    /// Words that slide in and are cleared after a while.
    struct AlertGUI {
        Ref<Text> text;
        Vec2 initialPosition{0};
        Vec2 finalPosition{0};
        float movementSpeed = 15;
        float timer = 0;

        void Show(std::string words, float seconds, bool slideIn = true);
        void Step(float seconds);
    };
    struct PlayerGUI {
        Ref<Text> name;
        Ref<Image> portrait;
        Ref<HealthBar> lifeBar;
        /// Stamina.
        kit::MeterParts gauge;
        AlertGUI alert;
    };

    bool muteAnnouncer = false;
    AnnouncerOptions announcer;
    /// The announcer's one voice: a call takes the place of the one before, so that two are never said at
    /// once.
    Ref<AudioSource> announcerVoice;
    Template pauseScreen;

    // The display (default_battle_gui.cpp, battle_alerts.cpp)

    /// What a fight shows and the bag does not: the names, the life bars and the alerts.
    Ref<GameObject> simpleBattleGUI;
    /// What both show. The home screen finds it by this name.
    Ref<GameObject> sharedAssets;
    Ref<VersusIntro> versusMenu;
    Ref<GameObject> startBtn;
    PlayerGUI player1GUI;
    PlayerGUI player2GUI;
    AlertGUI mainAlert;
    Ref<Text> timer;
    kit::MeterParts comboBar;
    /// Floats up from a fighter who has lost life, with the amount.
    Template damageNumber;
    /// Marks the local fighter of a network game, for `pointerTimer` seconds.
    Template networkPlayerPointer;
    float pointerTimer = 4;

    /// Arranges the HUD for a fight or for the bag.
    void SetGamePlay();
    /// The start button.
    void StartFight();

    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate(const StepInputs& inputs) override;
    void SelectOption(int option, int player) override;

    // The end of a fight (battle_finish.cpp)

    /// Names in the move set. The first is the one that a video buys; the opponent uses the first two.
    std::vector<std::string> comboMoves;
    /// The finishing buttons, which take turns from fight to fight.
    std::vector<Ref<GameObject>> regularCombo;
    /// The call to finish the opponent, and the buttons that follow it.
    Ref<GameObject> comboParent;
    Ref<GameObject> comboPanel;
    Ref<ReviveCountdown> revivePanel;
    AdGuard Counter;

    void PlayPlayerCombo(int moveNum);
    void PlayComboOnAd();
    void PlayRewardCombo();
    void ShowSaveMePanel();
    void ShowAdForRevive();
    void RevivePlayer();
    void OpponentWin();
    void PlayOppCombo();
    void OpenMenuAfterBattle();

    // For the first-fight tutorial (battle_tutorial_hooks.cpp). The cards are the home screen's.

    Ref<GameObject> mainMenuGUI;
    /// Dims all but the card or the button that is pointed at.
    Ref<GameObject> tutorialObj;
    Ref<GameObject> updateText;
    Ref<GameObject> playButton;
    Ref<GameObject> playBtnFinger;
    Ref<GameObject> kitButton;
    /// Switched on for the first round while the lesson is due.
    Ref<DefaultGameTutorial> gameTutorial;

    void ShowTutorialMainMenu();
    void ShowStaminaTutorial();
    void ShowIncomeCard();
    void ShowPowerCard();
    void ShowFightButton();
    void HideUpdateTutorial();

private:
    void OnGameBegin(ControlsScript& first, ControlsScript& second, const StageOptions& stage) override;
    void OnGameEnd(ControlsScript& winner, ControlsScript& loser) override;
    void OnGamePaused(bool paused) override;
    void OnRoundBegin(int round) override;
    void OnIntroStart(ControlsScript& player) override;
    void OnIntroFinish(ControlsScript& player) override;
    void OnOutroPlayed(ControlsScript& player) override;
    void OnRoundEnd(ControlsScript& winner, ControlsScript& loser) override;
    void OnNewAlert(const std::string& msg, ControlsScript* player) override;
    void OnHit(const Hit& hit, const MoveInfo& move, ControlsScript& player) override;
    void OnTimer(Fix64 time) override;
    void OnTimeOver() override;
    void OnInput(std::uint32_t inputs, int player) override;

    Routine PlayVersusIntro();
    /// A number over each fighter that has lost life since the last step (battle_damage_numbers.cpp).
    void ShowDamage();
    void ShowDamage(const ControlsScript& victim, int amount);
    /// Once blows land, the call to fight has been heard: it goes rather than lie under their numbers.
    void EndFightCall();
    /// The numbers of blows that came before the call to fight make way for it.
    void ClearDamageNumbers();
    void ShowCombo();
    void PayForPunch(bool boosted);
    void Announce(const AudioClip& clip) const;
    /// Has the announcer say it, and returns it as it is to be shown.
    std::string ProcessMessage(const std::string& msg, const ControlsScript* player) const;

    void Freeze(ControlsScript& victim);
    Routine OfferFinishers();
    void CastFinisher(ControlsScript& attacker, int moveNum);

    /// Null points at none of them.
    void PointAtCard(UpgradeCard CharacterUpdateSystem::*card);

    ComboMeter combo_;
    Ref<VexaScreen> pause;
    bool hiding = false;
    /// A fighter is stunned and waits for the finishing move.
    bool endGameCondition = false;
    bool hasRevived = false;
    /// The player number of the fighter who is down waiting for the finishing move, or 0.
    int knockedOut_ = 0;
    /// The fighters' life at the last step, for the damage numbers.
    int lastLife_[2] = {0, 0};
    std::vector<RisingDamageNumber> rising_;
    /// Where a number of that size clears every one still rising: by the head, or in a lane beside it.
    Vec2 ClearSpot(Vec2 head, Vec2 size, double now);
};

Template BattleGUITemplate();

}  // namespace brawn
