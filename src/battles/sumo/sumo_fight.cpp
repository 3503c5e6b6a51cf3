/*
 * Sets up a sumo bout: the forces from the saved preferences, the ring with its light, music and
 * camera, and two wrestlers who can slide along x only. Start needs the interface already wired
 * into the fight and a SumoHealthBar in place, because it uses both. The buttons stay until
 * StartFight, while CheckSumo brings up the timer and the hint after a delay of its own. The
 * remaining methods tune the two forces from text.
 */
#include "battles/sumo/sumo_fight.h"

#include <charconv>

#include "battles/bout/bout.h"
#include "battles/bout/emoji_spawner.h"
#include "battles/sumo/sumo_health_bar.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/revive_countdown.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

// The x values average to (-3.4 - 10.5) / 2 = -6.95, the x of SumoFight::kRingCentre. If a mark
// moves, that constant has to follow.
constexpr Vec3 kPlayerMark{-3.4f, 0, 6};
constexpr Vec3 kBossMark{-10.5f, 0, 6};
constexpr float kStompSeconds = 1.5f;

/// The boss charges with the player's force in every step. This mass has them meet near the middle.
constexpr float kBossMass = 14;

Rigidbody& GiveBody(GameObject& wrestler, Vec3 centre) {
    wrestler.Add<CapsuleCollider>(0.5f, 1.62299f, centre);
    Rigidbody& body = wrestler.Add<Rigidbody>();
    body.useGravity = false;
    // Only x stays free, so a collision can neither lift, turn nor sidestep a wrestler.
    body.constraints = Rigidbody::FreezeAll & ~Rigidbody::FreezePositionX;
    return body;
}

void ReadForce(std::string_view text, float& force) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12" gives 12, while "12a", "2.5", an empty text or a
    // number too large for an int leaves the force as it was.
    if (error == std::errc{} && end == text.data() + text.size()) force = static_cast<float>(number);
}

}  // namespace

void SumoFight::Start() {
    // The newest bout takes over, and the older one goes with its whole object.
    DestroyOwner(std::exchange(Instance, *this));
    Vexa::ShowHeader();
    SetUpUpgrades();
    // Decide raises this saved power by 2 after each win, so the next bout meets a stronger boss.
    oForce = static_cast<float>(GameConstants::GetIntPref(integerPref::OppSumoPower));
    pForce = static_cast<float>(GameConstants::GetIntPref(integerPref::PlayerSumoPower));
    losePanel->onGiveUp.Subscribe(*this, [this] { CallLoseMenu(); });

    BuildRing();
    SpawnWrestlers();
    SumoHealthBar::Instance->barsContainer->SetActive(true);
    const int level = GameConstants::GetStatLevel(integerPref::SumoNumber);
    GameAnalyticsManager::LogEvent("SumoMode_Level_Started_" + std::to_string(level));
    Invoke(&SumoFight::CheckSumo, kStompSeconds);
}

void SumoFight::BuildRing() {
    Ring = Bout::BuildStage(*RingPosition);
    // The stage's shadows are baked, so its sun turns with it.
    RenderSettings::Current().sunDirection = RingPosition->Rotation() * Vexa::GetStage()->sunDirection;
    sounds->PlayMusic(Vexa::GetStage()->music);
    virtualCamera->lookAt = Ring;
    virtualCamera->Owner().SetActive(true);
}

void SumoFight::SpawnWrestlers() {
    const CharacterInfo& heavyweight = *Match::NextSumoBoss();
    Vexa::SetPlayer2StandIn(heavyweight);
    SumoHealthBar::Instance->nameText->text = heavyweight.characterName;
    Boss = Bout::Spawn(heavyweight, Owner(), kBossMark, 90, bossController);
    Boss->tag = TriggerDetector::kEnemyTag;
    bossRB = GiveBody(*Boss, {0, 0.6885049f, 0.07742345f});
    bossRB->mass = kBossMass;
    bossAnim = Boss->Get<Animator>();
    bossAnim->SetBool(FightHash, true);
    OpponentWinsCam->follow = OpponentWinsCam->lookAt = Boss;

    Player = Bout::SpawnPlayer(Owner(), kPlayerMark, -90, playerController);
    Player->Add<TriggerDetector>();
    playerRB = GiveBody(*Player, {0, 0.4590891f, -0.02714515f});
    playerAnim = Player->Get<Animator>();
    playerAnim->SetBool(FightHash, true);
    PlayerWinsCam->follow = PlayerWinsCam->lookAt = Player;

    emojis->player = Player;
    emojis->opponent = Boss;
}

void SumoFight::CheckSumo() {
    // Raised by time, not by the button: startFight and startSumoFightTest are set separately, and
    // either may come first.
    startFight = true;
    Timer->SetActive(true);
    FingerTutorial->SetActive(true);
}

void SumoFight::StartFight() {
    buttonParent->SetActive(false);
    startSumoFightTest = true;
    Vexa::HideHeader();
}

void SumoFight::ChangePlayerForce(std::string_view text) {
    ReadForce(text, pForce);
}

void SumoFight::ChangeOppForce(std::string_view text) {
    ReadForce(text, oForce);
}

void SumoFight::SetPlayerForce(const Text& field) {
    ChangePlayerForce(field.text);
}

void SumoFight::SetOppForce(const Text& field) {
    ChangeOppForce(field.text);
}

}  // namespace brawn
