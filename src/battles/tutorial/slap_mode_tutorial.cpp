/*
 * Walks the player through two upgrade cards, one live at a time, then puts up a closing hint and
 * times how long it has been visible. `PointAt` chooses the live card, `Poweractive` moves from
 * health to power, and `ActiveGirlTutorial` ends the lesson and calls `TurnOnTap`. The lesson
 * reaches the coach through the shared `instance`, which `Awake` sets, and still advances if that
 * is null.
 */
#include "battles/tutorial/slap_mode_tutorial.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/header_menu.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {
namespace {

/// Long enough to read the coach's line about the needle.
constexpr double kReadSeconds = 2.5;
/// Her coins fly once the bout is out from under its loading screen and she is in place.
constexpr float kGiftSeconds = 0.8f;

bool CostsVideo(const UpgradeButton& card) {
    return card.videoNote->Owner().IsActive();
}

void SortAt(GameObject& object, int order) {
    Canvas& layer = object.GetOrAdd<Canvas>();
    layer.sortingOrder = order;
    layer.overrideSorting = true;
}

}  // namespace

void SlapMode_Tutorial::Awake() {
    Destroy(std::exchange(instance, *this));
    // Only this marker object is switched off. The lesson and the tap hint are its siblings in the
    // layout, so they still show.
    Owner().SetActive(false);
    Tutorial1->SetActive(true);
    TaptoStart->SetActive(false);
    if (heading) heading->SetActive(false);
}

void SlapMode_Tutorial::MakeUpCoins(int coins) {
    // Widened so the subtraction cannot overflow an int. With 120 coins held, a target of 500
    // gives 380; with 500 or more held, nothing happens.
    const std::int64_t gift = std::int64_t{coins} - GameConstants::GetIntPref(integerPref::Coins);
    if (gift <= 0) return;
    GameConstants::UpdateCoins(static_cast<int>(gift));
    textbubble->text = opening + " Here are " + std::to_string(gift) + " coins on me. " + ask;
    if (Vexa::headerMenu) Vexa::headerMenu->FlyCoinsIn(coach, static_cast<int>(gift), kGiftSeconds);
}

void SlapMode_Tutorial::TurnOnTap() {
    TaptoStart->SetActive(true);
    tapShownAt_ = Time::Now();
}

bool SlapMode_Tutorial::StillTalking() const {
    // Shown at 10.0, the hint counts as talking until 12.5. Hiding it ends that at once.
    return TaptoStart->IsActive() && Time::Now() - tapShownAt_ < kReadSeconds;
}

void SlapMode_Tutorial::GiveWay() {
    TaptoStart->SetActive(false);
}

void UpgradeLesson::Start() {
    // The dim goes over the rest of the bout's interface, and the two cards over the dim.
    const int order = Owner().Parent()->GetInParent<Canvas>()->sortingOrder;
    SortAt(Owner(), order + 1);
    SortAt(Health->Owner(), order + 2);
    SortAt(Power->Owner(), order + 2);
    PointAt(false);
}

void UpgradeLesson::Update() {
    // If neither card can be had for coins, `Poweractive` lights the second finger and the next
    // line then ends the lesson in the same update.
    if (Finger1->IsActive() && CostsVideo(*Health)) Poweractive();
    if (Finger2->IsActive() && CostsVideo(*Power)) ActiveGirlTutorial();
}

void UpgradeLesson::PointAt(bool power) {
    Health->button->SetInteractable(!power);
    Power->button->SetInteractable(power);
    Finger1->SetActive(!power);
    Finger2->SetActive(power);
}

void UpgradeLesson::Poweractive() {
    PointAt(true);
    if (!SlapMode_Tutorial::instance) return;
    Text& line = *SlapMode_Tutorial::instance->textbubble;
    line.text = "Now tap POWER, and make it count!";
    Tween::PunchScale(*line.Owner().Parent(), 0.15f, 0.4f);
}

void UpgradeLesson::ActiveGirlTutorial() {
    for (const Ref<UpgradeButton>& card : {Health, Power}) {
        card->button->SetInteractable(false);
        card->Owner().SetActive(false);
    }
    Finger1->SetActive(false);
    Finger2->SetActive(false);
    if (SlapMode_Tutorial::instance) SlapMode_Tutorial::instance->TurnOnTap();
    Owner().SetActive(false);
}

void Tutorial1::ActiveGirlTutorial() {
    UpgradeLesson::ActiveGirlTutorial();
    // While this is set, `GoneAtTap` leaves the slap's hint up through a tap.
    GameConstants::SlapTutTapNow = true;
}

}  // namespace brawn
