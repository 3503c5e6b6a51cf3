/*
 * Builds the card and changes its look on request, while the owner decides when.
 * `AddUpgradeButton` fills in the references that the other methods rely on. `ShowOffer` compares
 * the price with the profile's coins and remembers which offer it showed; `PlayArrowAnimation`
 * adds short-lived objects that are destroyed by themselves. The animations run in unscaled time.
 */
#include "framework/widgets/upgrade_button.h"

#include "engine/core/random.h"
#include "engine/ui/selectable.h"
#include "framework/profile/game_constants.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {

using namespace kit;

namespace {

// Must outlast the slowest part of the effect, which is the arrow that waits 0.22 seconds and
// climbs for 0.95, 1.17 in all.
constexpr float kArrowSeconds = 1.5f;

/// Springs out after `delay`, and fades as it climbs.
void AddRisingArrow(GameObject& effect, float x, float side, float delay) {
    constexpr float kClimb = 340;
    // Scale 0 keeps the arrow out of sight until its delay is over.
    GameObject& arrow = Icon(effect, Center(x, 0, side), "level_up").Owner().SetLocalScale(0);
    CanvasGroup& group = arrow.Add<CanvasGroup>();
    const auto pose = [&arrow, &group](float phase) {
        // The argument reaches 1 at a quarter of the climb, about 0.24 seconds in.
        arrow.SetLocalScale(Eased(Ease::OutBack, phase * 4));
        arrow.SetLocalPosition({0, kClimb * Eased(Ease::OutQuad, phase), 0});
        // Stays whole for the first two thirds of the climb, then falls evenly: at phase 0.9 it is
        // 0.3.
        group.alpha = Clamp01((1 - phase) * 3);
    };
    Tween::Value(arrow, 0, 1, 0.95f, pose).SetDelay(delay).SetUnscaled();
}

void AddSparks(GameObject& effect) {
    constexpr int kSparks = 10;
    for (int i = 0; i < kSparks; ++i) {
        // Ten directions 36 degrees apart. The odd sparks are smaller and stop short, which makes
        // two rings.
        const Vec3 reach = Euler(0, 0, 360.0f * i / kSparks) * Vec3{i % 2 ? 190 : 260, 0, 0};
        GameObject& spark = Icon(effect, Sized(i % 2 ? 56 : 80), "star").Owner();
        const auto pose = [&spark, reach](float phase) {
            // Flies out fast and shrinks late: halfway through, a spark has covered 87.5% of its
            // reach and still has 87.5% of its size.
            spark.SetLocal({reach * Eased(Ease::OutCubic, phase), Euler(0, 0, 200 * phase),
                            Vec3{1 - Eased(Ease::InCubic, phase)}});
        };
        Tween::Value(spark, 0, 1, 0.55f, pose).SetUnscaled();
    }
}

/// A punch that starts afresh, so that fast buying does not blow the object up.
void Swell(GameObject& object, float amount) {
    Tween::KillAll(object);
    Tween::PunchScale(object, amount, 0.45f).SetUnscaled();
}

}  // namespace

void UpgradeButton::SetLevel(int number) {
    level->text = std::to_string(number);
    // The label's parent is the tag, which is built hidden. The label must stay its direct child,
    // both for this and for the swell in `PlayArrowAnimation`.
    level->Owner().Parent()->SetActive(true);
}

void UpgradeButton::ShowOffer(int price, std::string videoText) {
    // Having exactly the price is enough: 300 coins buy at 300, while 299 bring up the video
    // offer.
    const bool video = GameConstants::GetIntPref(integerPref::Coins) < price;
    offer.label->text = video ? std::move(videoText) : std::to_string(price);
    offer.icon->sprite = IconSprite(video ? "video" : "coin");
    offer.base->color = video ? palette::kVideo : palette::kGo;
    videoNote->Owner().SetActive(video);
    // Coming within reach is worth a glance.
    const Offer before = std::exchange(shown_, video ? Offer::Video : Offer::Coins);
    // Only a change from video to coins swells the pill, so neither the first offer nor a repeated
    // one does.
    if (before == Offer::Video && !video) Swell(offer, 0.25f);
}

// `ShowOffer` does not make the button tappable again. The pill's colour and `shown_` stay as the
// last offer left them.
void UpgradeButton::Lock(std::string text) {
    button->SetInteractable(false);
    offer.label->text = std::move(text);
    offer.icon->sprite = IconSprite("coin");
    videoNote->Owner().SetActive(false);
}

void UpgradeButton::PlayArrowAnimation() {
    Swell(Owner(), 0.12f);
    Swell(picture->Owner(), 0.35f);
    Swell(*level->Owner().Parent(), 0.6f);

    // Each call makes its own flash and its own arrows, so calls in quick succession overlap
    // without sharing any state.
    Image& flash = Plate(*face, Stretch({8, 8, 8, 14}), kWhite);
    Tween::Value(flash, 0.85f, 0, 0.3f, [&flash](float alpha) {
        flash.color = WithAlpha(kWhite, alpha);
    }).SetUnscaled();
    Destroy(flash.Owner(), kArrowSeconds);

    // A little scatter, so that repeated purchases do not draw their effects exactly on top of one
    // another.
    const int x = Random::Range(-50, 50);
    const int y = Random::Range(0, 100);
    GameObject& effect = Group(Owner(), Stretch(), "RisingArrows").SetLocalPosition(Vec3(x, y, 0));
    // Over the neighbouring cards too.
    Canvas& layer = effect.Add<Canvas>(sorting::kAlerts);
    layer.overrideSorting = true;
    // Added before the arrows, so that those are drawn over the sparks.
    AddSparks(effect);
    AddRisingArrow(effect, -85, 90, 0.12f);
    AddRisingArrow(effect, 85, 90, 0.22f);
    AddRisingArrow(effect, 0, 150, 0);
    Destroy(effect, kArrowSeconds);
}

UpgradeButton& AddUpgradeButton(GameObject& parent, const Place& place, Color color, std::string heading,
                                std::string_view icon, Operation<> buy) {
    // The looks go on `shell.face`, the part that dips, while the component and the tutorial hand
    // sit on the shell.
    const ButtonParts shell = Pressable(parent, place.OrSize(UpgradeButton::kSize), std::move(buy));
    UpgradeButton& card = shell->Add<UpgradeButton>();
    card.button = shell.button;
    card.face = shell.face;

    const CardParts look = Card(*shell.face, Stretch(), color, std::move(heading), icon);
    card.heading = look.title;
    card.picture = look.picture;
    // Replaces the placing that `Card` gave the picture.
    card.picture->Owner().Get<RectTransform>()->Stretch({4, -8, 4, 76});

    GameObject& tag = Plate(*shell.face, TopLeft(54, 122, 76, 84), palette::kShade).Owner().SetActive(false);
    Label(tag, Top(0, 20, 60), "Lv", kCaption.Sized(24).Colored(palette::kCoin));
    card.level = Label(tag, Bottom(0, 30, 68), "", kCaption.Sized(44));

    GameObject& pill = Group(*shell.face, Across(Anchor::kBottom, 72, 96, 20), "Offer");
    Image& base = Dress(pill, kPillSkin, palette::kGo, 96 / kPillSkin.height);
    // This assignment replaces the whole of `offer`, so `root` and `base` have to be set after it.
    card.offer = IconLabel(pill, Stretch({20, 2, 20, 16}), "coin", "", kLabel.Sized(46));
    card.offer.root = pill;
    card.offer.base = base;
    card.offer.label->capitals = true;
    card.videoNote = Label(*shell.face, Across(Anchor::kBottom, 128, 0, 24), "",
                           kCaption.Sized(34).Colored(palette::kCoin));

    card.finger = TutorialHand(shell, Center(50, 75)).SetActive(false);
    return card;
}

}  // namespace brawn
