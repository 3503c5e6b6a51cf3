/*
 * Stages the scene before a match: it copies both fighters onto the set, binds them to their
 * timeline tracks and starts the clock. A signal from the timeline fades the view, and the end of
 * the scene clears up for battle and starts the game. The stage has to be chosen beforehand for
 * its music, name and look to be used; without one the scene still runs.
 */
#include "battles/versus/default_cutscene_1.h"

#include "engine/ui/text.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

/// Copies the fighter onto the set, scowling.
GameObject& Cast(GameObject& set, const CharacterInfo& fighter, bool isPlayer) {
    GameObject& copy = set.AddChild(fighter.characterPrefab);
    if (auto* props = copy.Get<PropsManager>(); props && isPlayer)
        props->SetPlayerOneProps(fighter.characterID);
    if (const auto* faces = copy.Get<ExpressionsManager>(); faces && faces->angryExp)
        faces->angryExp->SetActive(true);
    return copy;
}

}  // namespace

void DefaultCutscene_1::OnShow() {
    VexaScreen::OnShow();
    Vexa::HideHeader();
    const StageOptions* stage = Vexa::GetStage();
    if (stage) {
        // The music is copied into the callback, which may run after this method has returned. The
        // load sound below waits out the same delay.
        Vexa::DelayLocalAction([music = stage->music] { Vexa::PlayMusic(music); }, delayBeforePlayingMusic);
    }
    if (stopPreviousSoundEffectsOnLoad) Vexa::StopSounds();
    if (!onLoadSound.name.empty()) {
        Vexa::DelayLocalAction([sound = onLoadSound] { Vexa::PlaySound(sound); }, delayBeforePlayingMusic);
    }

    if (const CharacterInfo* player = Vexa::GetPlayer1())
        SetCharacter(kPlayerTrack, Cast(Owner(), *player, true), *player1Position);
    if (const CharacterInfo* opponent = Vexa::GetPlayer2()) {
        SetCharacter(kOpponentTrack, Cast(Owner(), *opponent, false), *player2Position);
        if (opponentName) opponentName->text = opponent->characterName;
    }
    if (stageName && stage) stageName->text = stage->stageName;

    // Subscribed before StartGame, so the end finds its handler however short the scene is.
    onEnded.Subscribe(*this, &DefaultCutscene_1::BeginFight);
    // Shot on the stage that the fight will be held on.
    if (stage) {
        TakeStage(*stage);
    } else {
        TakeStage();
    }
    StartGame(cutsceneLenght);
}

void DefaultCutscene_1::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == kFadeOut) {
        CameraFade::StartAlphaFade(Vexa::config.gameGUI.screenFadeColor, CameraFade::Direction::Out,
                                   event.value);
    }
}

void DefaultCutscene_1::BeginFight() {
    // Skipped, it cuts; played out, it has faded already.
    CameraFade::StartAlphaFade(Vexa::config.gameGUI.screenFadeColor, CameraFade::Direction::Out, 0);
    // The screen is covered first, so that the teardown is not seen.
    Vexa::TearDownForBattle(GamePlay::VersusMode);
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

}  // namespace brawn
