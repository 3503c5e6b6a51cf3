/*
 * Runs the HUD through one session at the punching bag or in a fight. Showing it arranges the
 * parts for the current mode; a fight then plays the versus banners and offers the start button,
 * which hands control to the Vexa hub. From OnGameBegin on, each fixed step moves the bars, alerts
 * and combo meter, while OnHit feeds that meter and either pays coins at the bag or freezes a
 * beaten victim. The fill of combo_ links the two: it decides the damage, the pay and what
 * ShowCombo draws.
 */
#include "battles/fight/default_battle_gui.h"

#include "battles/fight/versus_intro.h"
#include "battles/tutorial/default_game_tutorial.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "framework/character/expressions_manager.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/vexa_controller.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/portrait.h"
#include "framework/widgets/revive_countdown.h"
#include "framework/world/touch_controls.h"
#include "meta/home/default_main_menu.h"

namespace brawn {

namespace {

/// A combo meter that is more than half full adds a quarter to the damage and to the bag's pay.
constexpr float kBoostAboveFill = 0.5f;
// Multiplies the damage only. The bag's pay adds a whole-number quarter instead, in PayForPunch.
constexpr float kBoost = 1.25f;

using PlayerGUI = DefaultBattleGUI::PlayerGUI;

bool InGym() {
    return Vexa::gamePlay == GamePlay::MainMenu;
}

void ShowTouchControls(bool shown) {
    TouchControls::instance->Owner().SetActive(shown);
}

void Introduce(PlayerGUI& gui, const CharacterInfo& fighter, std::string name, Side side) {
    gui.name->text = std::move(name);
    ShowPortrait(*gui.portrait, fighter, side);
    gui.lifeBar->Reset(static_cast<float>(fighter.lifePoints));
    if (!Vexa::config.gameGUI.hasGauge) gui.gauge->SetActive(false);
}

/// A fighter who is down waiting for the finishing move keeps one life point, but to the player he is out.
void Follow(PlayerGUI& gui, BattleGUI::PlayerInfo& record, float seconds, bool down) {
    // A fighter who is down has his bar chase 0 although his script still reports a life point.
    // The gauge is drawn as a share of its maximum, so 30 points of 100 fill 0.3 of it.
    const ControlsScript& fighter = *record.controlsScript;
    gui.alert.Step(seconds);
    const float life = down ? 0 : static_cast<float>(fighter.currentLifePoints());
    record.targetLife = gui.lifeBar->Chase(life, seconds);
    gui.gauge.fill->SetFillAmount(
        static_cast<float>(fighter.currentGaugesPoints(ControlsScript::kStaminaGauge)) /
        static_cast<float>(fighter.myInfo.maxGaugePoints));
}

// Reports the press and not the hold: a bit counts only if it is set now and was clear in the
// previous step. With 0110 now and 0100 before, 0110 & ~0100 leaves 0010. Without this, holding
// Start would toggle the pause on every step. Either player's press counts.
bool StartPressed(const StepInputs& inputs) {
    const std::uint32_t pressed = (inputs.player1CurrentInputs & ~inputs.player1PreviousInputs) |
                                  (inputs.player2CurrentInputs & ~inputs.player2PreviousInputs);
    return pressed & BitOf(ButtonPress::Start);
}

// Each listed mode has its own debug switch. A mode without one shows no inputs.
bool ViewsInputs() {
    const auto& debug = Vexa::config.debugOptions;
    switch (Vexa::gameMode) {
        case GameMode::TrainingRoom: return debug.displayInputsTraining;
        case GameMode::VersusMode: return debug.displayInputsVersus;
        case GameMode::NetworkGame: return debug.displayInputsNetwork;
        case GameMode::StoryMode: return debug.displayInputsStoryMode;
        case GameMode::ChallengeMode: return debug.displayInputsChallengeMode;
        default: return false;
    }
}

// Can be null for a character without the component, so callers test the result before using it.
ExpressionsManager* FacesOf(const ControlsScript& fighter) {
    return fighter.character->Get<ExpressionsManager>();
}

}  // namespace

void DefaultBattleGUI::OnShow() {
    BattleGUI::OnShow();
    hiding = false;
    // Has to be settled before SetGamePlay, which reads it to choose the lesson's bare layout.
    GameConstants::isTutorial = DefaultGameTutorial::IsDue();
    revivePanel->onGiveUp.Subscribe(*this, &DefaultBattleGUI::OpponentWin);
    SetGamePlay();
    // Largest hit count first, so that a search from the front meets the highest combo reached
    // before the lesser ones: 3, 10, 5 becomes 10, 5, 3.
    std::ranges::sort(announcer.combos, std::greater{}, &ComboAnnouncer::hits);
}

void DefaultBattleGUI::OnHide() {
    // Set before the pause is lifted, because OnGamePaused would otherwise start the stage music
    // again for a HUD that is going away.
    hiding = true;
    OnGamePaused(false);
    BattleGUI::OnHide();
    if (player1.controlsScript) {
        GameConstants::SetIntPref(integerPref::PunchBagCounter, GameConstants::punchBagCounter);
    }
}

void DefaultBattleGUI::SetGamePlay() {
    const bool gym = InGym();
    // At the bag the stamina bar stands alone; in a fight it belongs beside the player's life bar and comes
    // and goes with it, so that the first fight's lesson does not open on a bar with nothing round it.
    player1GUI.gauge->SetParent(gym ? &*sharedAssets : &*simpleBattleGUI, false);
    // Place is handed the bar's own size, so switching layouts changes its anchor, offset and
    // pivot but not its dimensions. The larger look at the bag comes from the scale below.
    RectTransform& stamina = *player1GUI.gauge->Get<RectTransform>();
    if (gym) {
        stamina.Place(Anchor::kTop, {0, -389}, stamina.size).pivot = Anchor::kCenter;
        comboBar->Get<RectTransform>()->anchoredPosition.y = -490;
    } else {
        stamina.Place(Anchor::kTopLeft, {215, -185}, stamina.size).pivot = Anchor::kLeft;
    }
    // Written for both modes, so a HUD that served the bag does not carry the 1.7 into a fight.
    player1GUI.gauge->SetLocalScale(gym ? 1.7f : 1);
    // At the bag the bars are named, as at every other station.
    player1GUI.gauge.label->text = gym ? "Stamina" : "";

    // The lesson starts with the shared parts alone and returns before the touch controls and the
    // versus intro are reached. Outside the gym, the first hit brings simpleBattleGUI back in
    // OnHit.
    if (GameConstants::isTutorial) {
        Vexa::HideHeader();
        simpleBattleGUI->SetActive(false);
        mainMenuGUI->SetActive(false);
        sharedAssets->SetActive(true);
        return;
    }
    ShowTouchControls(gym);
    sharedAssets->SetActive(gym);
    mainMenuGUI->SetActive(gym);
    if (!gym) StartCoroutine(PlayVersusIntro());
}

// Waits for the same constant by which the banners time their exit, so they are switched off only
// once they have left. The start button comes after that, and the fight waits for it.
Routine DefaultBattleGUI::PlayVersusIntro() {
    versusMenu->Play();
    co_await Seconds(VersusIntro::kSeconds);
    versusMenu->Owner().SetActive(false);
    startBtn->SetActive(true);
    Announce(announcer.fight);
}

void DefaultBattleGUI::StartFight() {
    startBtn->SetActive(false);
    simpleBattleGUI->SetActive(true);
    sharedAssets->SetActive(true);
    ShowTouchControls(true);
    // Player 2 is handed to the computer before the fight starts.
    Vexa::SetCPU(2, true);
    Vexa::StartFight();
}

void DefaultBattleGUI::OnGameBegin(ControlsScript& first, ControlsScript& second, const StageOptions& stage) {
    BattleGUI::OnGameBegin(first, second, stage);
    combo_ = {};
    endGameCondition = false;
    knockedOut_ = 0;
    Introduce(player1GUI, first.myInfo, "You", Side::Left);
    Introduce(player2GUI, second.myInfo, second.myInfo.characterName, Side::Right);
    // Starting values for the damage numbers. Left over from an earlier fight, they would make the
    // first step see a change in life that no blow caused.
    lastLife_[0] = static_cast<int>(first.currentLifePoints());
    lastLife_[1] = static_cast<int>(second.currentLifePoints());
    if (!InGym()) versusMenu->Introduce(first.myInfo, second.myInfo);
    timer->Owner().Parent()->SetActive(Vexa::config.roundOptions.hasTimer);
    timer->text = std::to_string(WholeSeconds(Vexa::config.roundOptions.timer));
}

void DefaultBattleGUI::DoFixedUpdate(const StepInputs& inputs) {
    // There is nothing to follow until both fighters have been handed over.
    if (!player1.controlsScript || !player2.controlsScript) return;
    // The bars and the alerts run out during the winner's celebration too.
    const auto seconds = static_cast<float>(Vexa::fixedDeltaTime());
    Follow(player1GUI, player1, seconds, knockedOut_ == 1);
    Follow(player2GUI, player2, seconds, knockedOut_ == 2);
    ShowDamage();
    mainAlert.Step(seconds);
    if (!isRunning) return;

    // Start toggles the pause only while both fighters have life left, and not in a network game.
    // The same button closes the pause screen again, since the current state is inverted.
    const bool bothUp =
        player1.controlsScript->currentLifePoints() > 0 && player2.controlsScript->currentLifePoints() > 0;
    if (bothUp && Vexa::gameMode != GameMode::NetworkGame && StartPressed(inputs)) {
        Vexa::PauseGame(!Vexa::isPaused());
    }
    if (pause) pause->DoFixedUpdate(inputs);
    // The meter holds while player 2's script counts combo hits and drains only when that count is
    // zero. It is drawn afterwards, so the bar shows this step's fill.
    if (player2.controlsScript->comboHits() == 0) combo_.Decay(seconds);
    ShowCombo();
}

void DefaultBattleGUI::ShowCombo() {
    // The comparison is strict: a fill of exactly 0.5 gives no boost, and OnHit applies the same
    // test, so the label agrees with the effect.
    const bool boosted = combo_.Fill() > kBoostAboveFill;
    comboBar->SetActive(combo_.Fill() > 0 && !endGameCondition);
    comboBar.fill->SetFillAmount(combo_.Fill());
    comboBar.fill->color = boosted ? palette::kDanger : palette::kOrange;
    if (InGym()) {
        comboBar.label->text = boosted ? "Coins +25%" : "Combo";
    } else {
        comboBar.label->text = boosted ? "Power +25%" : "";
    }
}

void DefaultBattleGUI::OnHit(const Hit& /*hit*/, const MoveInfo& /*move*/, ControlsScript& player) {
    if (player.playerNum == 1) {
        // Worked out from the profile's damage each time, not from the last baseDamage, so boosts
        // do not pile up: 40 becomes 50 and stays 50 on the next boosted hit. It uses the fill
        // from before this hit, while the bag's pay below uses the fill after it.
        player.myInfo.baseDamage =
            GameConstants::GetDamage() * (combo_.Fill() > kBoostAboveFill ? kBoost : 1);
        ++GameConstants::punchCounter;
        combo_.Hit();
        Tween::PunchScale(comboBar.icon->Owner(), 0.3f, 0.2f);
    }
    ControlsScript& victim = *player.opControlsScript;
    victim.ResetDrainStatus(false);
    if (InGym()) return PayForPunch(combo_.Fill() > kBoostAboveFill);

    if (GameConstants::isTutorial) simpleBattleGUI->SetActive(true);
    // One life point marks a victim ready for the finishing move. The flag keeps later hits from
    // freezing him again while that move is pending.
    if (victim.currentLifePoints() == 1 && !endGameCondition) Freeze(victim);
}

void DefaultBattleGUI::PayForPunch(bool boosted) {
    player2.controlsScript->BlendPunchingBag();
    const int income = GameConstants::GetIncome();
    // The quarter is rounded down: an income of 10 pays 12, and an income of 3 still pays 3. The
    // saturating sum stops at the integer limit instead of overflowing.
    const int pay = boosted ? SaturatingAdd(income, income / 4) : income;
    const int x = Random::Range(0, 250);
    const int y = Random::Range(-150, 200);
    Vexa::ShowAlertMessage("+" + std::to_string(pay), Vec3(x, y, 0));
    // The coins change first, because the cards, level bar and header refreshed below are to
    // reflect the new balance. Each of those is optional and skipped when absent.
    GameConstants::UpdateCoins(pay);
    if (DefaultMainMenu::updateCards) DefaultMainMenu::updateCards();
    if (DefaultMainMenu::instance) DefaultMainMenu::instance->UpdateLevelBar();
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
}

// Lifting a pause takes the screen out of `pause` before hiding and destroying it, so no later
// step or menu choice reaches a dying screen. When no screen is open this part does nothing, which
// lets OnHide call it unconditionally.
void DefaultBattleGUI::OnGamePaused(bool paused) {
    revivePanel->SetEnabled(!paused);
    if (paused && pauseScreen) {
        pause = Instantiate(pauseScreen, &Vexa::canvas->Owner()).Get<VexaScreen>();
        pause->OnShow();
    } else if (const Ref<VexaScreen> screen = std::exchange(pause, nullptr)) {
        if (!hiding && Vexa::GetStage()->music) Vexa::PlayMusic(Vexa::GetStage()->music);
        screen->OnHide();
        DestroyOwner(screen);
    }
}

void DefaultBattleGUI::SelectOption(int option, int player) {
    if (pause) pause->SelectOption(option, player);
}

void DefaultBattleGUI::OnInput(std::uint32_t inputs, int player) {
    constexpr std::pair<ButtonPress, const char*> kIcons[] = {{ButtonPress::Button1, "glove"},
                                                              {ButtonPress::Kick, "kick"},
                                                              {ButtonPress::Jump, "jump"},
                                                              {ButtonPress::Block, "shield"}};
    if (!isRunning || !ViewsInputs()) return;
    std::vector<Sprite> row;
    // Icons follow the table's order, not the order of pressing. Input with none of these four
    // buttons adds no row.
    for (const auto& [button, icon] : kIcons) {
        if (inputs & BitOf(button)) row.push_back(kit::IconSprite(icon));
    }
    if (!row.empty()) AddViewerInput(row, player);
}

void DefaultBattleGUI::OnIntroStart(ControlsScript& player) {
    Log::Info("reaching intro start func");
    if (const auto* faces = FacesOf(player)) faces->introExp->SetActive(true);
}

void DefaultBattleGUI::OnIntroFinish(ControlsScript& player) {
    if (const auto* faces = FacesOf(player)) faces->introExp->SetActive(false);
}

void DefaultBattleGUI::OnOutroPlayed(ControlsScript& player) {
    const auto* faces = FacesOf(player);
    if (!faces || faces->cheerExp.empty()) return;
    const bool beatBoss = player.opControlsScript->myInfo.charType == CharacterType::Champion;
    // The second expression is kept for a win over a Champion. With only one in the list, that win
    // uses the first as well.
    faces->cheerExp[beatBoss && faces->cheerExp.size() > 1 ? 1 : 0]->SetActive(true);
}

}  // namespace brawn
