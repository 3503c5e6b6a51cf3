/*
 * Owns the running fight and moves it on in fixed steps. Starting a match creates the state, then
 * the ring with fighters and camera, and schedules the intros. Each fixed step polls both
 * controllers and, unless paused, advances the fight, the camera and the timed actions before it
 * announces a round's winner; the screens get their turn even in a pause. Ending a match clears
 * the shared pointers, and player 1's pointer being null is how the stepping knows that there is
 * no match. A state can also be written to a text file.
 */
#include "framework/fight/flux_capacitor.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/fighter_view.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/fight/replay_mode.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr Fix64 kBagPlace = 2;

ControlsScript& SpawnFighter(GameObject& ring, int number, const CharacterInfo& info) {
    const auto build = [&](GameObject& object) {
        auto& fighter = object.Add<ControlsScript>();
        fighter.playerNum = number;
        fighter.myInfo = info;
        fighter.challengeMode = number == 1 && Vexa::gameMode == GameMode::ChallengeMode;
        // Without a prefab an empty body stands in, so that code which follows `character` still
        // finds an object.
        fighter.character =
            info.characterPrefab ? object.AddChild(info.characterPrefab) : object.AddChild("Body");
        auto* props = fighter.character->Get<PropsManager>();
        if (props && number == 1) props->SetPlayerOneProps(info.characterID);
        ParticleEffectsPlayer::On(*fighter.character);
        // Comes last, because the view reads the player number, the info and the finished body as
        // it wakes.
        object.Add<FighterView>();
    };
    return *Instantiate({fmt::format("Player{}", number), build}, &ring).Get<ControlsScript>();
}

/// Empty for a name that is none, or that leads out of the data folder.
std::filesystem::path WithinDataFolder(const std::string& name) {
    // Normalising first lets "logs/../state.txt" pass as "state.txt", while "../state.txt" keeps
    // its leading dots and is refused.
    const auto relative = std::filesystem::path{name}.lexically_normal();
    const bool inside =
        relative.has_filename() && relative != "." && !relative.has_root_path() && *relative.begin() != "..";
    return inside ? Application::DataFolder() / relative : std::filesystem::path{};
}

}  // namespace

// Both are defined here, where `RunningFight` is a complete type, as destroying the owned fight
// requires.
FluxCapacitor::FluxCapacitor() = default;
FluxCapacitor::~FluxCapacitor() = default;

void FluxCapacitor::BeginMatch(GameObject& root) {
    const CharacterInfo& one = *Vexa::GetPlayer1();
    const CharacterInfo& two = *Vexa::GetPlayer2();
    fight_ = std::make_unique<RunningFight>();
    // The state must be ready before the fighters are spawned, since their views read it on
    // waking. Assigning the new fight has destroyed the previous one.
    fight_->state = NewFight(one, two, Random::Fork());
    if (two.isPunchingBag) MakePunchingBag(fight_->state, kBagPlace);

    // A stage whose floor is not at the origin marks the place to fight on.
    const GameObject* spot = root.Find("FightSpot");
    GameObject& ring = root.AddChild("Ring");
    // Fighters and camera are children of the ring, so moving and turning it carries the whole
    // fight to the marked spot.
    if (spot) ring.SetPosition(spot->Position()).SetRotation(spot->Rotation());
    fight_->ring = ring;

    Vexa::p1ControlsScript = SpawnFighter(ring, 1, one);
    Vexa::p2ControlsScript = SpawnFighter(ring, 2, two);
    // Can only be linked once both exist; gauges and fight effects follow these pointers without a
    // check.
    Vexa::p1ControlsScript->opControlsScript = Vexa::p2ControlsScript;
    Vexa::p2ControlsScript->opControlsScript = Vexa::p1ControlsScript;
    Vexa::cameraScript = ring.AddChild("FightCamera").Add<CameraScript>();
    SetTimer();

    // A step later, when everybody has heard that the game has begun.
    const auto introduce = [this] {
        if (Vexa::gamePlay == GamePlay::MainMenu) return CastRound();
        // Adds 1 for each player who has an intro, giving 0, 1 or 2. With 0 nobody would ever
        // finish one, so the round is called directly.
        for (const int player : {1, 2}) fight_->introsLeft += fight_->Sim().CastMove(player, "Intro", true);
        if (fight_->introsLeft == 0) CastRound();
    };
    Vexa::DelaySynchronizedAction(introduce, 1);
}

void FluxCapacitor::EndMatch() {
    // The simulation stays until the next match: this may have been called from inside its step.
    Vexa::p1ControlsScript = Vexa::p2ControlsScript = nullptr;
    Vexa::cameraScript = nullptr;
}

void FluxCapacitor::DoFixedUpdate() {
    // Polled even in a pause, because the screens below still need the inputs.
    const std::uint32_t one = controllers[0].Poll();
    const std::uint32_t two = controllers[1].Poll();
    if (!Vexa::isPaused()) {
        ++Vexa::currentFrame;
        if (Vexa::p1ControlsScript) StepFight(one, two);
        // Checked separately, since the step just before may have ended the match and cleared it.
        if (Vexa::cameraScript) Vexa::cameraScript->DoFixedUpdate();
        Vexa::CountDownSynchronizedActions();
        Vexa::RetireSpawnedObjects();
        // Taking the winner resets it to 0, so a round is settled once. The pointer is tested
        // first because without a match there may be no fight to ask.
        if (const int winner = Vexa::p1ControlsScript ? std::exchange(fight_->roundWinner, 0) : 0) {
            SetWinner(*Vexa::GetControlsScript(winner));
        }
    }
    Vexa::CountDownLocalActions();
    StepScreens(one, two);
}

void FluxCapacitor::StepFight(std::uint32_t player1Inputs, std::uint32_t player2Inputs) {
    RunningFight& fight = *fight_;
    // Noted before stepping, so that the round is called just once, in the update in which the
    // last intro ends.
    const bool introducing = fight.introsLeft > 0;
    // At a time scale of 0.5 the fight steps in every second update; at 2 it steps twice with the
    // same inputs. What is left over stays for the next update and for smoothing the poses.
    for (fight.stepFraction += Vexa::timeScale; fight.stepFraction >= 1; fight.stepFraction -= 1) {
        fight.Step({player1Inputs, player2Inputs});
        if (Vexa::replayMode) Vexa::replayMode->Record(fight.state, fight.inputs);
    }
    // A step can end the match, after which there are no fighters to look up.
    if (!Vexa::p1ControlsScript) return;
    if (introducing && fight.introsLeft == 0) CastRound();
    // The winner celebrates for as long as anybody watches.
    if (fight.matchWinner && !Vexa::GetControlsScript(fight.matchWinner)->currentMove()) {
        fight.Sim().CastMove(fight.matchWinner, "Outro", true);
    }
}

void FluxCapacitor::StepScreens(std::uint32_t player1Inputs, std::uint32_t player2Inputs) {
    // Pairs the previous inputs with the current ones for each player, so a screen can tell a
    // fresh press from a held button. This also runs in a pause, which keeps the previous ones up
    // to date.
    const StepInputs inputs{std::exchange(previousInputs_[0], player1Inputs), player1Inputs,
                            std::exchange(previousInputs_[1], player2Inputs), player2Inputs};
    if (Vexa::battleGUI && Vexa::battleGUI->IsVisible()) Vexa::battleGUI->DoFixedUpdate(inputs);
    // A punch must not choose anything in a menu that happens to be open.
    if (Vexa::currentScreen && Vexa::currentScreen->IsVisible()) Vexa::currentScreen->DoFixedUpdate({});
}

void FluxCapacitor::CreateLogFile(std::int64_t frame) {
    // Without a fight, or without a state for that frame, nothing is written.
    if (const FightState* state = fight_ ? fight_->StateAt(frame) : nullptr) CreateLogFile(*state);
}

void FluxCapacitor::CreateLogFile(const FightState& state) {
    if (Application::DataFolder().empty()) return;
    const std::string& name = Vexa::config.networkOptions.textFilePath;
    const std::filesystem::path path = WithinDataFolder(name);
    if (path.empty()) return Log::Error("The state log \"{}\" is not a file in the data folder", name);

    // Having no old file to remove is normal, and a real obstacle shows up when the new one is
    // written.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream file{path};
    file << DescribeFight(state, Vexa::config.moveSet);
    // Closing flushes what is still buffered, so a failure at that point is caught by the test
    // below.
    file.close();
    if (!file) return Log::Error("Could not write {}", path.string());
    Log::Info("File Created: {}", path.string());
}

}  // namespace brawn
