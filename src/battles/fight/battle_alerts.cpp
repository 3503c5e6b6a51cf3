// The HUD's alerts, and the announcer who calls them out.

#include "battles/fight/default_battle_gui.h"

#include "battles/tutorial/default_game_tutorial.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

namespace {

constexpr float kAlertSeconds = 2;
constexpr float kShoutSeconds = 1;
/// Until the match is over.
constexpr float kVerdictSeconds = 60;
constexpr float kPointerHeight = 7;

// Fills in the first occurrence only, and leaves a text without the field untouched.
void Replace(std::string& text, std::string_view field, const std::string& value) {
    if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
}

// The hits of a player's combo are counted on the opponent who takes them, hence the step through
// opControlsScript. With 5 hits, "%combo% hits" becomes "5 hits". Without a player only %round% is
// filled in, and the other two fields stay in the text as written.
std::string SetStringValues(std::string msg, const ControlsScript* player) {
    if (player) {
        Replace(msg, "%combo%", std::to_string(player->opControlsScript->comboHits()));
        Replace(msg, "%character%", player->myInfo.characterName);
    }
    Replace(msg, "%round%", std::to_string(Vexa::config.currentRound));
    return msg;
}

// Compares with the language's raw texts, so it has to be given the message before its fields are
// filled in. A round call stays 2 seconds and a knockout 1. Whatever is not listed here, such as
// time over or perfect, counts as a verdict and stays 60.
float MainAlertSeconds(const std::string& msg) {
    const LanguageOptions& texts = Vexa::config.selectedLanguage;
    if (msg == texts.round || msg == texts.finalRound || msg == texts.challengeBegins) return kAlertSeconds;
    return msg == texts.fight || msg == texts.ko ? kShoutSeconds : kVerdictSeconds;
}

}  // namespace

// Without slideIn the text keeps its present place and only its words, time and punch are renewed.
// A running combo count relies on this, or it would jump back at every blow.
void DefaultBattleGUI::AlertGUI::Show(std::string words, float seconds, bool slideIn) {
    text->text = std::move(words);
    timer = seconds;
    if (slideIn) text->Owner().SetLocalPosition({initialPosition, 0});
    Tween::PunchScale(text->Owner(), 0.25f, 0.3f);
}

void DefaultBattleGUI::AlertGUI::Step(float seconds) {
    const Vec3 at = text->Owner().LocalPosition();
    // Each step covers a share of the distance that is left, so the text slows as it arrives. With
    // a speed of 5 and steps of 0.02 seconds the share is a tenth: 100 units away becomes 90, then
    // 81. The clamp keeps a long step from overshooting.
    text->Owner().SetLocalPosition(at + (Vec3{finalPosition, 0} - at) * Clamp01(seconds * movementSpeed));
    timer -= seconds;
    // Setting the timer to 0 from outside is therefore enough to take an alert down at the next
    // step.
    if (timer <= 0) text->text.clear();
}

void DefaultBattleGUI::Announce(const AudioClip& clip) const {
    if (muteAnnouncer || !clip || !Vexa::GetSoundFX()) return;
    // With no voice of its own the call goes out as an ordinary sound, and the check against
    // repeating it below does not apply.
    if (!announcerVoice) return Vexa::PlaySound(clip);
    // A combo asks for its call at every blow: it is said once, and again only when it has been said.
    if (announcerVoice->clip == clip && announcerVoice->IsPlaying()) return;
    announcerVoice->clip = clip;
    announcerVoice->volume = Vexa::config.soundfxVolume;
    announcerVoice->Play();
}

std::string DefaultBattleGUI::ProcessMessage(const std::string& msg, const ControlsScript* player) const {
    const LanguageOptions& texts = Vexa::config.selectedLanguage;
    if (msg == texts.combo && player) {
        const int hits = player->opControlsScript->comboHits();
        // The first entry whose threshold has been reached wins, so the list must run from the
        // highest count down. With 8 listed before 4, six hits pass over the 8 and take the 4, and
        // three hits get no call. Were 4 listed first, the 8 would never be reached.
        const auto call = std::ranges::find_if(announcer.combos, [hits](auto& c) { return c.hits <= hits; });
        if (call != announcer.combos.end()) Announce(call->audio);
    } else if (msg == texts.parry) {
        Announce(announcer.parry);
    } else if (msg == texts.counterHit) {
        Announce(announcer.counterHit);
        if (const AudioClip& sound = Vexa::config.hitOptions.counterHitSound) Vexa::PlaySound(sound);
    } else if (msg == texts.firstHit) {
        Announce(announcer.firstHit);
    } else if (msg == texts.ko) {
        Announce(announcer.ko);
    }
    return SetStringValues(msg, player);
}

// Takes down the opening call once something has happened in the fight. Any other main alert is
// left to run its time.
void DefaultBattleGUI::EndFightCall() {
    if (mainAlert.text->text == Vexa::config.selectedLanguage.fight) mainAlert.timer = 0;
}

void DefaultBattleGUI::OnNewAlert(const std::string& msg, ControlsScript* player) {
    // The bag shows no alerts, so nobody calls them out.
    if (Vexa::gamePlay == GamePlay::MainMenu) return;
    // A message without a player belongs to the whole fight and goes to the centre. One with a
    // player goes to that player's side.
    if (!player) {
        // It lands where the players' alerts are.
        player1GUI.alert.timer = player2GUI.alert.timer = 0;
        if (msg == Vexa::config.selectedLanguage.fight) ClearDamageNumbers();
        return mainAlert.Show(ProcessMessage(msg, nullptr), MainAlertSeconds(msg));
    }

    // Under the finishing ribbon a count would only peek out; the finisher counts afresh.
    if (comboParent && comboParent->IsActive()) return;
    const GlobalInfo& config = Vexa::config;
    // The second hit is the first that makes a combo, so its alert slides in. From the third on,
    // the alert is already up and only its number changes. When combos are shown after they end,
    // each alert stands alone and slides in whatever its count.
    const bool countingOn = msg == config.selectedLanguage.combo &&
                            player->opControlsScript->comboHits() != 2 &&
                            config.comboOptions.comboDisplayMode != ComboDisplayMode::ShowAfterComboExecution;
    EndFightCall();
    AlertGUI& alert = (player->playerNum == 1 ? player1GUI : player2GUI).alert;
    alert.Show(ProcessMessage(msg, player), kAlertSeconds, !countingOn);
}

void DefaultBattleGUI::OnRoundBegin(int round) {
    if (round == 1 && GameConstants::isTutorial) gameTutorial->Owner().SetActive(true);
    if (simpleBattleGUI->IsActive()) sharedAssets->SetActive(true);
    player1GUI.alert.text->text.clear();
    player2GUI.alert.text->text.clear();
    // Whoever was down in the round before stands again with his life back.
    knockedOut_ = 0;
    const GlobalInfo& config = Vexa::config;
    if (Vexa::gameMode == GameMode::ChallengeMode) {
        OnNewAlert(config.selectedLanguage.challengeBegins, nullptr);
    } else if (round < config.roundOptions.totalRounds) {
        OnNewAlert(config.selectedLanguage.round, nullptr);
        // Rounds one to three have calls of their own, so round 2 takes calls[1]. The range check
        // keeps the index inside the array, and round 4 falls to the general call.
        const AudioClip* calls[] = {&announcer.round1, &announcer.round2, &announcer.round3};
        Announce(round >= 1 && round <= 3 ? *calls[round - 1] : announcer.otherRounds);
    }
    if (Vexa::gameMode == GameMode::NetworkGame) {
        GameObject& body = *Vexa::GetLocalPlayerControlScript()->character;
        GameObject& pointer = Instantiate(networkPlayerPointer);
        pointer.SetPosition(body.Position() + Vec3{0, kPointerHeight, 0}).SetParent(&body);
        Destroy(pointer, pointerTimer);
    }
}

void DefaultBattleGUI::OnRoundEnd(ControlsScript& winner, ControlsScript& loser) {
    BattleGUI::OnRoundEnd(winner, loser);
    Vexa::DelaySynchronizedAction([] { Vexa::timeScale = Vexa::config.gameSpeed; }, 0);
    // Another round may follow, and it needs an opponent and a finish of its own.
    Vexa::SetCPU(2, true);
    // Freeze set this when a fighter went down. It is cleared here as RevivePlayer clears it.
    endGameCondition = false;
    combo_ = {};
    ShowCombo();
    // More than half of the rounds decides the match. Of 3 rounds, 3 / 2 gives 1, so the second
    // win brings the call. Of a single round, 1 / 2 gives 0 and the first win is enough.
    if (winner.roundsWon > Vexa::config.roundOptions.totalRounds / 2) {
        Announce(winner.playerNum == 1 ? announcer.player1Wins : announcer.player2Wins);
    }
    if (winner.currentLifePoints() == winner.myInfo.lifePoints) {
        Announce(announcer.perfect);
        OnNewAlert(Vexa::config.selectedLanguage.perfect, nullptr);
    }
}

void DefaultBattleGUI::OnTimer(Fix64 time) {
    BattleGUI::OnTimer(time);
    timer->text = std::to_string(WholeSeconds(time));
}

void DefaultBattleGUI::OnTimeOver() {
    OnNewAlert(Vexa::config.selectedLanguage.timeOver, nullptr);
    Announce(announcer.timeOver);
}

}  // namespace brawn
