#pragma once

#include <array>

#include "battles/punch_object/punch_rules.h"
#include "engine/core/per_run.h"
#include "engine/scene/game_object.h"

namespace brawn {

class Animator;
class MiniGameCamController;
class MiniGameDamgeHandler;
class MiniGameUiListiner;
class SphereCollider;
class modelHandler;

/// One run of the punch-the-object mini-game, from its set-up to its outcome. It shares the root with the
/// other three controllers and a `Bout`.
class MiniGameModuleManager final : public Component {
public:
    enum class models { punchingMachine, Dispenser, Barrel, Locker };
    struct ModelObjects {
        Template model;
        /// Only its looks, for the picture beside the health bar.
        Template modelAvatar;
        const char* title = "";
    };

    /// What the player's striking hand may be called.
    static constexpr std::array kHandNames{"mixamorig:RightHand", "Bip001 R Hand"};
    static constexpr const char* kControllerResource = "AnimatorController/MiniGameController";
    static constexpr const char* kPlayerResource = "Players/1";

    static inline models& Models = PerRun<models>(models::punchingMachine);

    Ref<GameObject> playerSpawnPos;
    Ref<GameObject> modelSpawnPos;
    Ref<GameObject> victroyParticles;
    std::array<ModelObjects, 4> modelObjects;

    bool islostFirstTime = true;
    /// A punch is on its way and has not landed yet.
    bool isFirstHit = false;
    bool isgameWin = false;
    punch_rules::Strength punch = punch_rules::StrengthAt(0);
    /// Punches left.
    int hitCounter = punch_rules::kPunches;
    float ModelHealth = punch_rules::kFullHealth;

    Ref<Animator> player1Animator;
    Ref<MiniGameCamController> miniGameCamController;
    Ref<MiniGameDamgeHandler> miniGameDamgeHandler;
    Ref<MiniGameUiListiner> miniGameUiListiner;
    Ref<SphereCollider> sphereCollider;
    Ref<GameObject> Player;
    Ref<modelHandler> ModelObject;

    /// Spends a punch. It lands when the hand touches the target.
    void ThrowPunch(const punch_rules::Strength& strength);
    /// Breaks the target, celebrates, and ends in the summary.
    void finishGame();
    /// Sulks, and ends in the summary.
    void LoseGame();
    /// Straight back to the sandbox.
    void Leave();

    void Awake() override;
    void Start() override;

private:
    void SpawnPlayer();
    void instaintiateModel();
    void LandMissedPunch();
    Routine winCelebration();
    void Endit();
};

}  // namespace brawn
