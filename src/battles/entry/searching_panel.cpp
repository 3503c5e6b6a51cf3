/*
 * Plays the search for an opponent and then starts the battle. Enabling the panel launches two
 * coroutines that share `TimeSpent`: `StartSearching` advances it and finally tells the zone to
 * start, while `Shuffle` only reads it to time the reel of faces and the reveal. Until
 * `kCancelSeconds` the player can back out, which hands control back to the zone.
 */
#include "battles/entry/searching_panel.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/portrait.h"

namespace brawn {
namespace {

constexpr int kPortraitPixels = 384;
/// The reel starts fast and slows down.
constexpr float kFirstFaceSeconds = 0.1f;
// Each face stays 12% longer than the one before: 0.1 s, 0.112 s, about 0.125 s and so on.
constexpr float kSlowing = 1.12f;
/// How far above its window a face starts to drop in.
constexpr float kReelDrop = 220;
/// Steps through the roster so that neighbours on the reel come from different leagues.
constexpr int kReelStride = 13;

void Present(const kit::CardParts& card, const CharacterInfo& character) {
    card.title->text = character.characterName;
    ShowPortrait(*card.picture, character, kPortraitPixels);
}

void DropIn(const kit::CardParts& card, const CharacterInfo& character, float seconds) {
    Present(card, character);
    GameObject& picture = card.picture->Owner().SetLocalPosition({0, kReelDrop, 0});
    // A move left over from the previous face would otherwise pull against the new one.
    Tween::KillAll(picture);
    Tween::LocalMove(picture, Vec3{0}, seconds);
}

// The pointers lead to the roster's own entries, which must stay in place while `Shuffle` holds
// them.
std::vector<const CharacterInfo*> Everybody() {
    std::vector<const CharacterInfo*> faces;
    for (const auto& [league, opponents] : Vexa::leagueOpponents) {
        for (const CharacterInfo& opponent : opponents) faces.push_back(&opponent);
    }
    return faces;
}

}  // namespace

void SearchingPanel::OnEnable() {
    Log::Info("Searching started");
    GameConstants::InactiveinSandbox = false;
    Vexa::PlayPopUpSound();
    Present(playerCard, Vexa::CurrentCharacter());
    // Clears what an earlier search left behind: the burst, the text and the disabled button.
    ShowFound(false);
    StartCoroutine(StartSearching());
    StartCoroutine(Shuffle());
}

void SearchingPanel::OnDisable() {
    TimeSpent = 0;
    GameConstants::InactiveinSandbox = true;
}

void SearchingPanel::EXITMenu() {
    // The same limit ends the reel, so an opponent once revealed cannot be declined.
    if (TimeSpent >= kCancelSeconds) return;
    if (MenuZone* zone = Zone()) zone->Reactivate();
    Owner().SetActive(false);
}

const CharacterInfo* SearchingPanel::Opponent() const {
    return Match::NextOpponent();
}

const CharacterInfo* SumoStarter::Opponent() const {
    return Match::NextSumoBoss();
}

Routine SearchingPanel::StartSearching() {
    for (TimeSpent = 0; TimeSpent < kSearchSeconds; TimeSpent += Time::DeltaTime()) {
        // Measured against `kCancelSeconds`, not `kSearchSeconds`: the bar is full when the
        // opponent is revealed, not when the battle starts.
        progress->SetFillAmount(TimeSpent / kCancelSeconds);
        co_await NextFrame();
    }
    if (MenuZone* zone = Zone()) zone->StartBattle();
}

Routine SearchingPanel::Shuffle() {
    const std::vector<const CharacterInfo*> faces = Everybody();
    float stay = kFirstFaceSeconds;
    // The check for an empty roster also guards the remainder below against division by zero.
    for (std::size_t turn = 1; !faces.empty() && TimeSpent < kCancelSeconds; ++turn, stay *= kSlowing) {
        // With 30 faces the reel shows entries 13, 26, 9, 22 and so on. The drop takes 70% of the
        // stay, 0.07 s of the first 0.1 s, and the face rests for the remainder.
        DropIn(opponentCard, *faces[turn * kReelStride % faces.size()], stay * 0.7f);
        Vexa::PlaySound({"sounds/click.wav"});
        // Capped so that the last, slowest face cannot delay the reveal.
        const float next = std::min(TimeSpent + stay, kCancelSeconds);
        while (TimeSpent < next) co_await NextFrame();
    }
    if (const CharacterInfo* opponent = Opponent()) DropIn(opponentCard, *opponent, kFirstFaceSeconds);
    ShowFound(true);
    Tween::PunchScale(opponentCard, 0.18f, 0.4f);
    Vexa::PlayHit();
}

// Text, burst and button change together here, so the panel never offers a cancel beside a found
// opponent.
void SearchingPanel::ShowFound(bool found) {
    status->text = found ? "Opponent found!" : "Searching for opponent";
    foundBurst->SetActive(found);
    cancel->SetInteractable(!found);
}

}  // namespace brawn
