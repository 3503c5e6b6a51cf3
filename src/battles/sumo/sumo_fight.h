#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Animator;
class Confetti;
class EmojiSpawner;
class ReviveCountdown;
class Rigidbody;
class Slider;
class SumoSoundManager;
class Text;
class UpgradeButton;
class VirtualCamera;

/// The sumo bout. The wrestlers charge and are joined into one body, which each tap pushes toward lower x and
/// the boss pushes back in every step. After ten seconds it is won if that body is in the boss's half.
class SumoFight final : public Component {
public:
    /// The newest.
    static inline Ref<SumoFight> Instance;

    // What the wrestlers' controllers answer to.
    static constexpr std::string_view FightHash = "ToFight";
    static constexpr std::string_view SumoForwardHash = "SumoForward";
    static constexpr std::string_view RunEndHash = "RunEnd";
    static constexpr std::string_view SumoBackwardHash = "SumoBackward";
    static constexpr std::string_view VictoryHash = "Victory";
    static constexpr std::string_view FallHash = "Fall";
    static constexpr std::string_view Revive = "Revive";

    /// Halfway between the wrestlers' marks, in the bout's own space.
    static constexpr Vec3 kRingCentre{-6.95f, 0, 6};
    static constexpr float kBoutSeconds = 10;

    // The ring

    /// The highest and the lowest world x that the pair can be pushed to.
    float leftLimit = 0;
    float rightLimit = 0;
    Ref<GameObject> RingPosition;
    /// The player's end and the boss's.
    Ref<GameObject> leftConstraint;
    Ref<GameObject> rightConstraint;
    AnimatorController playerController;
    AnimatorController bossController;
    Ref<VirtualCamera> virtualCamera;
    Ref<VirtualCamera> PlayerWinsCam;
    Ref<VirtualCamera> OpponentWinsCam;
    Ref<SumoSoundManager> sounds;
    Ref<EmojiSpawner> emojis;

    // The interface

    Ref<GameObject> CanvasUI;
    Ref<Slider> slider;
    Ref<Animator> sliderAnim;
    Ref<GameObject> Timer;
    Ref<Text> timer;
    Ref<GameObject> FingerTutorial;
    Ref<ReviveCountdown> losePanel;
    Ref<GameObject> winBanner;
    Ref<Confetti> confetti;
    Ref<GameObject> buttonParent;
    Ref<UpgradeButton> healthButton;
    Ref<UpgradeButton> powerButton;
    Ref<GameObject> TutorialGirlImage;
    Ref<GameObject> Finger1;
    Ref<GameObject> Finger2;

    // The running bout. The wrestlers are there from its first tick, and `Parent` from their contact.

    Ref<GameObject> Ring;
    Ref<GameObject> Player;
    Ref<GameObject> Boss;
    Ref<GameObject> Parent;
    float pForce = 100;
    float oForce = 6;
    /// The share of the boss's shove that moves the player, which his HEALTH upgrades lower.
    float footing = 1;
    float timeLeft = kBoutSeconds;
    /// Set by the first tap, for the clock to see and clear.
    bool triggerClock = false;
    bool initialPlayersCollision = false;

    // Buttons

    void StartFight();
    void IncreaseHealth();
    void IncreasePower();
    void ShowAdForRevive();

    // What coins and videos buy

    void RewardHealth();
    void RewardPower();
    void RestartBattle();

    /// Joins the wrestlers. Harmless twice.
    void InitialCollision();

    // For tuning. Text that is not a whole number is ignored.

    void ChangePlayerForce(std::string_view text);
    void ChangeOppForce(std::string_view text);
    void SetPlayerForce(const Text& field);
    void SetOppForce(const Text& field);
    void SetPlayersForce(float value) { pForce = value; }
    float GetPlayersForce() const { return pForce; }

    void Start() override;
    void FixedUpdate() override;

private:
    // sumo_fight.cpp
    void BuildRing();
    void SpawnWrestlers();
    void CheckSumo();

    // sumo_push.cpp
    void RunUp(bool tapped);
    void Push(bool tapped);
    void AnimatePush();
    void CountDown();
    void disableHandTut();
    float MidPoint() const;

    // sumo_endings.cpp
    void Decide();
    void EndBout(bool wins);
    void CallWinMenu();
    void CallLoseMenu();

    // sumo_upgrades.cpp
    void SetUpUpgrades();
    void ShowOffers();
    /// True if coins paid for it; otherwise `video` is offered.
    bool Buy(int price, PluginCallbackManager::Reward video);
    void Strengthen(UpgradeButton& card);
    void BlinkFingers();
    void DisableFingers();

    Ref<Animator> playerAnim;
    Ref<Animator> bossAnim;
    Ref<Rigidbody> playerRB;
    Ref<Rigidbody> bossRB;
    Ref<Rigidbody> parentRb;
    bool startFight = false;
    bool startSumoFightTest = false;
    bool timerOn = false;
    bool battleDecided = false;
    float timeBetweenClicks = 0;
    float longTapDelay = 0;
    AdGuard counter;
};

/// On the player's wrestler: tells the bout when it meets the boss.
class TriggerDetector final : public Component {
public:
    static constexpr const char* kEnemyTag = "Enemy";

    void OnCollisionEnter(Collider& other) override;
};

}  // namespace brawn
