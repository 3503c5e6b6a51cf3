/*
 * Connects a match to its HUD and keeps the score of its challenges. `OnShow` subscribes the
 * handlers, copies the hub's challenges and sets the rounds and clock; `OnHide` runs the collected
 * undo steps. During the match, moves, jumps, clock ticks and lost rounds look up an open
 * challenge by type, change its count or close it, and report the text to the drone. The results
 * go back to the hub only in `OnGameEnd`.
 */
#include "framework/screens/battle_gui.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/challenge_screens.h"
#include "framework/screens/cut_scene_base.h"
#include "framework/ui_kit/containers.h"

namespace brawn {

namespace {

constexpr int kLongestChargeSeconds = 4;

// Shown and total life both start at the fighter's life points. The fields left out take their
// defaults, so a new game begins with no rounds won and no winner.
BattleGUI::PlayerInfo RecordOf(ControlsScript& fighter) {
    const auto life = static_cast<float>(fighter.myInfo.lifePoints);
    return {.controlsScript = fighter, .targetLife = life, .totalLife = life};
}

std::string Numbered(const std::string& text, int number) {
    return text + " " + std::to_string(number);
}

}  // namespace

// Pairs each subscription with its own undo step, so the two can't drift apart. The handlers are
// pointers to virtual methods, so a subclass's override is called without subscribing again. The
// event is held by reference and must outlive the undo list.
template <class Event, class Handler>
void BattleGUI::Listen(Event& event, Handler handler) {
    event.Subscribe(*this, handler);
    undo_.push_back([this, &event] { event.Unsubscribe(*this); });
}

void BattleGUI::OnShow() {
    VexaScreen::OnShow();
    GameConstants::InactiveinSandbox = false;

    Listen(Vexa::OnGameBegin, &BattleGUI::OnGameBegin);
    Listen(Vexa::OnGameEnds, &BattleGUI::OnGameEnd);
    Listen(Vexa::OnGamePaused, &BattleGUI::OnGamePaused);
    Listen(Vexa::OnRoundBegins, &BattleGUI::OnRoundBegin);
    Listen(Vexa::OnRoundEnds, &BattleGUI::OnRoundEnd);
    Listen(Vexa::OnLifePointsChange, &BattleGUI::OnLifePointsChange);
    Listen(Vexa::OnNewAlert, &BattleGUI::OnNewAlert);
    Listen(Vexa::OnHit, &BattleGUI::OnHit);
    Listen(Vexa::OnBlock, &BattleGUI::OnBlock);
    Listen(Vexa::OnParry, &BattleGUI::OnParry);
    Listen(Vexa::OnMove, &BattleGUI::OnMove);
    Listen(Vexa::OnIntroStart, &BattleGUI::OnIntroStart);
    Listen(Vexa::OnIntroFinish, &BattleGUI::OnIntroFinish);
    Listen(Vexa::OnOutroPlayed, &BattleGUI::OnOutroPlayed);
    Listen(Vexa::OnBasicMove, &BattleGUI::OnBasicMove);
    Listen(Vexa::OnButton, &BattleGUI::OnButtonPress);
    Listen(Vexa::OnTimer, &BattleGUI::OnTimer);
    Listen(Vexa::OnTimeOver, &BattleGUI::OnTimeOver);
    Listen(Vexa::OnInput, &BattleGUI::OnInput);
    Listen(Vexa::OnBodyVisibilityChange, &BattleGUI::OnBodyVisibilityChange);
    Listen(Vexa::OnParticleEffects, &BattleGUI::OnParticleEffects);
    Listen(Vexa::OnSideSwitch, &BattleGUI::OnSideSwitch);

    // Must come before the `Challenge` lookups below, which find only what this has opened.
    if (Vexa::gameMode == GameMode::Challanges) OpenChallenges();
    RoundOptions& rounds = Vexa::config.roundOptions;
    if (Challenge(ChallangesType::Timer)) {
        // The next match must not inherit this one's clock.
        undo_.push_back([&rounds, usual = rounds] { rounds = usual; });
        rounds.hasTimer = true;
        rounds.timer = kChallengeSeconds;
    }
    const ChallangeInfo* roundCount = Challenge(ChallangesType::Rounds);
    // Without a rounds challenge a match is a single round.
    rounds.totalRounds = roundCount ? roundCount->challangeCondition : 1;
}

void BattleGUI::OnHide() {
    // The list is emptied before its steps run, so hiding twice undoes nothing twice.
    for (const auto& undo : std::exchange(undo_, {})) undo();
    DestroyOwner(droneObject);
    VexaScreen::OnHide();
}

void BattleGUI::OnGameBegin(ControlsScript& first, ControlsScript& second, const StageOptions& stage) {
    player1 = RecordOf(first);
    player2 = RecordOf(second);
    if (stage.music) Vexa::PlayMusic(stage.music);
    isRunning = true;
    GameConstants::punchBagCounter = GameConstants::GetIntPref(integerPref::PunchBagCounter);
    if (Vexa::gamePlay == GamePlay::MainMenu) second.BlendPunchingBag();
    GameConstants::punchCounter = 0;
}

void BattleGUI::OnGameEnd(ControlsScript& winner, ControlsScript& /*loser*/) {
    Log::Info("game end called");
    isRunning = false;
    (winner.playerNum == 1 ? player1 : player2).winner = true;
    // Until here only the copy has changed. With no challenges opened, the hub's list is left
    // alone.
    if (!challenges_.empty()) Vexa::challangeType = challenges_;
}

void BattleGUI::OnRoundEnd(ControlsScript& winner, ControlsScript& /*loser*/) {
    (winner.playerNum == 1 ? player1 : player2).wonRounds = winner.roundsWon;
    ChallangeInfo* rounds = Challenge(ChallangesType::Rounds);
    // One round won by player 2 closes this challenge. Later rounds find it gone and change
    // nothing.
    if (rounds && winner.playerNum == 2) ChallangeEnd(*rounds, false);
}

void BattleGUI::OnMove(const MoveInfo& move, ControlsScript& player) {
    // Only player 1's moves count towards a challenge.
    if (player.playerNum == 1) CountTowards(move.challangeType);
    if (player.playerNum == 2 && move.isChargeMove) FollowUpCharge(move, player);
    if (!move.isCutscene || !move.cutsceneObject) return;
    Log::Info("here for cutscene{}", move.moveName);
    if (auto* cutscene = Instantiate(move.cutsceneObject).Get<CutSceneBase>()) {
        // Set before `StartGame`, so the cutscene knows whose move it shows from its start.
        cutscene->playerIndex = player.playerNum;
        cutscene->StartGame();
    }
}

// A startup move casts its follow-up at once and holds loop moves back until `resetBool` runs,
// after a random wait in whole seconds. From then on a loop move casts its follow-up too. Other
// charge types cast nothing.
void BattleGUI::FollowUpCharge(const MoveInfo& move, ControlsScript& player) {
    const bool starting = move.chargeType == ChargeType::Startup;
    if (starting) {
        mayLoopCharge_ = false;
        Invoke(&BattleGUI::resetBool, static_cast<float>(Random::Range(1, kLongestChargeSeconds + 1)));
    }
    if (starting || (move.chargeType == ChargeType::Loop && mayLoopCharge_)) {
        // Queued, because a loop that cut in on itself would never end.
        player.CastMove(Vexa::config.moveSet.Find(move.opponentVar), starting);
    }
}

void BattleGUI::OnBasicMove(BasicMoveReference basicMove, ControlsScript& player) {
    // Relies on the order of the enum: whatever stands from `jumpStraight` to `jumpForward` counts
    // as a jump.
    const bool jump =
        basicMove >= BasicMoveReference::jumpStraight && basicMove <= BasicMoveReference::jumpForward;
    if (jump && player.playerNum == 1) CountTowards(ChallangesType::Jumps);
}

void BattleGUI::OnTimer(Fix64 time) {
    ChallangeInfo* timer = Challenge(ChallangesType::Timer);
    if (!timer) return;
    // Shows the seconds left before the limit. With a condition of 40 and the clock at 75.4, the
    // line reads 75 - 40 = 35.
    Report(*timer, Numbered(timer->message, WholeSeconds(time) - timer->challangeCondition));
    // Compares the exact time, not the rounded one: at 40.3 the line already shows 0, but the
    // challenge stays open until 40.
    if (time <= timer->challangeCondition) ChallangeEnd(*timer, false);
}

int BattleGUI::WholeSeconds(Fix64 time) {
    return static_cast<int>(std::nearbyint(static_cast<float>(time)));
}

void BattleGUI::OpenChallenges() {
    if (drone) droneObject = Instantiate(drone).Get<Drone>();
    if (droneObject) droneObject->DisableUI();
    challenges_ = Vexa::challangeType;
    for (int i = 0; i < std::ssize(challenges_); ++i) {
        ChallangeInfo& info = challenges_[i];
        info.index = i;
        Log::Info("Challenge type {}", static_cast<int>(info.challangeType));
        if (droneObject) droneObject->EnableUI(i);
        Report(info, info.message);
        // `emplace` keeps the first entry of a type. A second challenge of that type gets its line
        // on the drone but is never counted.
        availableChallanges.emplace(info.challangeType, i);
    }
}

// The pointer leads into `challenges_`, so it holds only until that vector is filled again.
// Closing a challenge erases its map entry, not its element.
ChallangeInfo* BattleGUI::Challenge(ChallangesType type) {
    const auto open = availableChallanges.find(type);
    return open == availableChallanges.end() ? nullptr : &challenges_[open->second];
}

void BattleGUI::CountTowards(ChallangesType type) {
    ChallangeInfo* info = Challenge(type);
    if (!info) return;
    // Steps towards zero from either side: 3 goes to 2, and -3 goes to -2. Reaching 0 closes the
    // challenge.
    info->challangeCondition += info->challangeCondition >= 0 ? -1 : 1;
    Report(*info, Numbered(info->message, info->challangeCondition));
    if (info->challangeCondition == 0) ChallangeEnd(*info, true);
}

void BattleGUI::ChallangeEnd(ChallangeInfo& info, bool showNumber) {
    // Flipped, not set: a status that starts true ends false. A second call would flip it back,
    // which the handlers avoid by going through `Challenge`, null once the type is closed.
    info.status = !info.status;
    Report(info, showNumber ? Numbered(info.endMessage, info.challangeCondition) : info.endMessage);
    Vexa::ShowAlertMessage(info.message);
    availableChallanges.erase(info.challangeType);
}

void BattleGUI::Report(const ChallangeInfo& info, const std::string& text) {
    if (droneObject) droneObject->UpdateMessage(info.index, text, info.status);
}

void BattleGUI::AddViewerInput(const std::vector<Sprite>& newInputs, int player) {
    using namespace kit;
    constexpr float kIconSide = 56;
    Ref<GameObject>& viewer = inputViewers_[player == 1 ? 0 : 1];
    if (!viewer) viewer = Column(Owner(), player == 1 ? Left(90, 0) : Right(90, 0), 4);
    // The oldest row goes before the new one is added, so a full viewer keeps its size.
    // `inputViewerBuffer` must be at least 1, as an empty viewer has no first row to drop.
    if (viewer->ChildCount() >= inputViewerBuffer) DestroyImmediate(viewer->Child(0));
    GameObject& row = Row(*viewer, Sized(kIconSide, kIconSide), 4);
    for (const Sprite& icon : newInputs) Picture(row, Sized(kIconSide), icon);
}

}  // namespace brawn
