#include "sandbox/dates/bed_room_module.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "framework/character/props_manager.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/header/default_header_menu.h"
#include "meta/home/default_main_menu.h"

namespace brawn {
namespace {

constexpr Vec3 kCameraPosition{-8.23f, 4.1f, 0.1f};
constexpr Vec3 kCameraAngles{23, 90, 0};
constexpr Vec3 kBoyMark{-3.64f, 0.34f, 0.47f};
constexpr Vec3 kGirlMark{-3.591f, 0.271f, -0.345f};
constexpr float kBoyScale = 1.5f;
constexpr float kGirlScale = 1.47f;

/// The plain kit has no top, and nobody goes on a date without one.
constexpr int kPlainKit = 0;
constexpr int kSinglet = 1;

constexpr float kSecondsToButtons = 1.25f;
constexpr float kWaveSeconds = 5;
constexpr float kDanceSeconds = 8;
constexpr float kKissSeconds = 7;
constexpr float kSecondsToHearts = 1.5f;
constexpr float kHeartsSeconds = 4;
constexpr float kSceneFade = 0.15f;

bool IsHomeInFront() {
    return DefaultMainMenu::instance && Vexa::currentScreen.Get() == DefaultMainMenu::instance.Get();
}

}  // namespace

void BedRoomModule::Awake() {
    Destroy(std::exchange(instance, *this));
}

void BedRoomModule::Start() {
    GameConstants::InactiveinSandbox = false;
    if (Vexa::mainCamera) Vexa::mainCamera->SetPosition(kCameraPosition).SetRotation(Euler(kCameraAngles));
    SpawnPair();
    StartCoroutine(ActivateeDateButtons());
}

void BedRoomModule::SpawnPair() {
    const CharacterInfo& character = Vexa::CurrentCharacter();
    Vexa::SetPlayer1(character);
    Vexa::player = Instantiate(character.characterPrefab, nullptr, [&](GameObject& boy) {
        if (auto* props = boy.Get<PropsManager>()) {
            props->SetPlayerOneProps(character.characterID);
            if (props->kitIndex == kPlainKit) props->ChangeKit(kSinglet);
        }
        boy.SetPosition(kBoyMark).SetRotation(Euler(0, 180, 0)).SetLocalScale(kBoyScale);
        boy.GetOrAdd<Animator>().SetController(BoyAnimator);
        makeActor(boy);
    });
    // As a child of the room she leaves with it, whatever takes it down.
    Girl = Instantiate(Girls.at(GameConstants::GirlNumber), &Owner(), [&](GameObject& girl) {
        girl.SetPosition(kGirlMark).SetLocalScale(kGirlScale).Add<Animator>(GirlAnimator);
        makeActor(girl);
    });
}

// The home screen and the header are set up for free roam after the room has started, behind the loading
// screen.
void BedRoomModule::FixedUpdate() {
    GameConstants::InactiveinSandbox = false;
    if (const auto header = DefaultHeaderMenu::instance) header->settingsBtn->SetActive(false);
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    if (!home) return;
    for (const Ref<GameObject>& part : {home->kitsMenu, home->doubleIncomePopup, home->Infinity})
        part->SetActive(false);
    // A home screen built again in the middle of the date, as one that a screen on top gives way to, has
    // never been shown the buttons, and they are the only way out.
    if (choosing_ && IsHomeInFront() && !home->DateButtons->IsActive()) home->DateButtons->SetActive(true);
}

Routine BedRoomModule::ActivateeDateButtons() {
    co_await Seconds(kSecondsToButtons);
    // The buttons are the only way out, so they wait for their screen however long it takes.
    while (!IsHomeInFront()) co_await NextFrame();
    DefaultMainMenu::instance->DateButtons->SetActive(true);
    choosing_ = true;
}

void BedRoomModule::WaveAnimationPLAY() {
    PlayScene("Wave", kWaveSeconds);
}

void BedRoomModule::DanceAnimationPLAY() {
    PlayScene("Dance", kDanceSeconds);
}

void BedRoomModule::KissAnimationPLAY() {
    Invoke(&BedRoomModule::ActivateParticals, kSecondsToHearts);
    PlayScene("Kiss", kKissSeconds);
}

void BedRoomModule::PlayScene(std::string_view state, float seconds) {
    // A break that began now would hide the scene, and could be gone with its screen before it had paid.
    choosing_ = false;
    if (DefaultMainMenu::instance) DefaultMainMenu::instance->PauseTeaBreak();
    for (const Ref<GameObject>& actor : {Vexa::player, Girl})
        actor->Get<Animator>()->CrossFade(state, kSceneFade);
    StartCoroutine(GoBackToMainMenuWithDelay(seconds));
}

void BedRoomModule::ActivateParticals() {
    Particals->SetActive(true);
    Invoke(&BedRoomModule::DeactivateParticals, kHeartsSeconds);
}

void BedRoomModule::DeactivateParticals() {
    Particals->SetActive(false);
}

Routine BedRoomModule::GoBackToMainMenuWithDelay(float seconds) {
    co_await Seconds(seconds);
    GobacktoSandbox();
}

void BedRoomModule::GobacktoSandbox() {
    GameConstants::InactiveinSandbox = true;
    GameConstants::ArrowOn = false;
    Vexa::ShowHeader();
    Log::Info("checking the main menu delayed");
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
