#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "framework/config/challenge_info.h"
#include "framework/fix64.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

class ControlsScript;
class Drone;
struct Hit;
struct MoveInfo;
struct MoveParticleEffect;
struct StageOptions;
enum class BasicMoveReference;
enum class BodyPart;
enum class ButtonPress;

/// The base of a match's HUD. While it is shown its handlers hear the hub's battle events. It keeps the two
/// players' records and the score of a challenge.
class BattleGUI : public VexaScreen {
public:
    /// The clock of a challenge that has one, in seconds.
    static constexpr int kChallengeSeconds = 100;

    struct PlayerInfo {
        Ref<ControlsScript> controlsScript;
        /// The life that is shown.
        float targetLife = 0;
        float totalLife = 0;
        int wonRounds = 0;
        bool winner = false;
    };

    PlayerInfo player1;
    PlayerInfo player2;
    /// From the game's beginning to its end.
    bool isRunning = false;
    /// Carries a `Drone`.
    Template drone;
    /// The rows that an input viewer keeps.
    int inputViewerBuffer = 12;

    void OnShow() override;
    void OnHide() override;

    /// Closes an open challenge, which turns its `status` round. `Vexa::challangeType` learns of it when the
    /// game ends, so a match that is restarted starts its challenges afresh.
    void ChallangeEnd(ChallangeInfo& info, bool showNumber);
    /// Adds a row of icons at the foot of that player's viewer.
    void AddViewerInput(const std::vector<Sprite>& newInputs, int player);

protected:
    virtual void OnGameBegin(ControlsScript& first, ControlsScript& second, const StageOptions& stage);
    virtual void OnGameEnd(ControlsScript& winner, ControlsScript& loser);
    virtual void OnGamePaused(bool /*paused*/) {}
    virtual void OnRoundBegin(int /*round*/) {}
    virtual void OnIntroStart(ControlsScript&) {}
    virtual void OnIntroFinish(ControlsScript&) {}
    virtual void OnOutroPlayed(ControlsScript&) {}
    virtual void OnRoundEnd(ControlsScript& winner, ControlsScript& loser);
    virtual void OnLifePointsChange(float /*life*/, ControlsScript&) {}
    virtual void OnNewAlert(const std::string& /*msg*/, ControlsScript*) {}
    virtual void OnHit(const Hit&, const MoveInfo&, ControlsScript& /*attacker*/) {}
    virtual void OnBlock(const Hit&, const MoveInfo&, ControlsScript& /*defender*/) {}
    virtual void OnParry(const Hit&, const MoveInfo&, ControlsScript& /*defender*/) {}
    virtual void OnMove(const MoveInfo& move, ControlsScript& player);
    virtual void OnBasicMove(BasicMoveReference basicMove, ControlsScript& player);
    virtual void OnButtonPress(ButtonPress, ControlsScript&) {}
    virtual void OnBodyVisibilityChange(const MoveInfo&, ControlsScript&, BodyPart) {}
    virtual void OnParticleEffects(const MoveInfo&, ControlsScript&, const MoveParticleEffect&) {}
    virtual void OnSideSwitch(int /*side*/, ControlsScript&) {}
    virtual void OnTimer(Fix64 time);
    virtual void OnTimeOver() {}
    virtual void OnInput(std::uint32_t /*inputs*/, int /*player*/) {}

    /// As a clock shows it: to the nearest second, and halves to even.
    static int WholeSeconds(Fix64 time);

private:
    template <class Event, class Handler>
    void Listen(Event& event, Handler handler);
    void OpenChallenges();
    /// Null unless one of that type is open.
    ChallangeInfo* Challenge(ChallangesType type);
    void CountTowards(ChallangesType type);
    void Report(const ChallangeInfo& info, const std::string& text);
    void FollowUpCharge(const MoveInfo& move, ControlsScript& player);
    void resetBool() { mayLoopCharge_ = true; }

    /// What `OnHide` takes back.
    std::vector<std::function<void()>> undo_;
    std::vector<ChallangeInfo> challenges_;
    /// Places in `challenges_`.
    std::map<ChallangesType, int> availableChallanges;
    Ref<Drone> droneObject;
    bool mayLoopCharge_ = true;
    Ref<GameObject> inputViewers_[2];
};

}  // namespace brawn
