/*
 * Builds and plays the banner clash that opens a fight. AddVersusIntro lays out two banners and an
 * emblem under a hidden root, Introduce fills in the fighters, and Play schedules the entrance,
 * the slam and the exit in one go. The exits are all counted back from kSeconds, so a change to
 * that constant moves them together.
 */
#include "battles/fight/versus_intro.h"

#include "engine/core/saturate.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/portrait.h"

namespace brawn {

namespace {

using namespace kit;

// The bands are 1900 wide, so a banner centred 2200 out has its near edge 1250 units from the
// middle.
constexpr float kOffScreen = 2200;
constexpr float kTilt = 6;
constexpr float kSweepSeconds = 0.35f;

void Fill(VersusIntro::Banner& banner, const CharacterInfo& fighter, std::string name, Side side) {
    ShowPortrait(*banner.portrait, fighter, side);
    banner.name->text = std::move(name);
    banner.health->text = std::to_string(fighter.lifePoints);
    // The fraction is dropped for display: 12.7 reads as 12.
    banner.damage->text = std::to_string(SaturatingTruncate(fighter.baseDamage));
}

/// `side` is -1 for a banner with its face on the left, and 1 on the right.
VersusIntro::Banner AddBanner(GameObject& intro, const Place& place, Color color, float side) {
    VersusIntro::Banner banner;
    // The outer group holds the place and the tilt, and the inner one is what moves. Sweep can
    // therefore slide it along its own x axis, and the banner travels along its slant.
    banner.root = Group(Group(intro, place).SetLocalRotation(Euler(0, 0, kTilt)), Stretch(), "Banner");
    GameObject& band = *banner.root;
    Picture(band, Center(0, 0, 1900, 344), {}, palette::kInk);
    Picture(band, Center(0, 0, 1900, 316), {}, color);
    Picture(band, Center(0, -105, 1900, 106), {}, WithAlpha(palette::kInk, 0.25f));
    Sunburst(band, Center(side * 300, 20, 620), WithAlpha(kWhite, 0.6f));
    // It stands on the band's lower edge, and its head breaks out of the top.
    banner.portrait = Picture(band, Center(side * 300, 72, 460), {});
    // The text sits across from the face: with side -1 the face is at -300, the name at 200,
    // health at 70 and damage at 330.
    banner.name = Label(band, Center(side * -200, 52, 560), "", kTitle.Sized(116));
    banner.health = IconLabel(band, Center(side * -200 - 130, -104, 260), "heart", "").label;
    banner.damage = IconLabel(band, Center(side * -200 + 130, -104, 260), "glove", "").label;
    return banner;
}

void Sweep(GameObject& banner, float side, float delay) {
    banner.SetLocalPosition({side * kOffScreen, 0, 0});
    Tween::LocalMoveAxis(banner, 0, 0, kSweepSeconds).SetEase(Ease::OutCubic).SetDelay(delay);
    // Leaves by the side opposite to its entrance, starting at 3.6 - 0.35 = 3.25 seconds and gone
    // at 3.6.
    Tween::LocalMoveAxis(banner, 0, -side * kOffScreen, kSweepSeconds)
        .SetEase(Ease::InCubic)
        .SetDelay(VersusIntro::kSeconds - kSweepSeconds);
}

}  // namespace

void VersusIntro::Introduce(const CharacterInfo& first, const CharacterInfo& second) {
    Fill(player, first, "You", Side::Left);
    Fill(opponent, second, second.characterName, Side::Right);
}

void VersusIntro::Play() {
    constexpr float kSlamAt = 0.8f;
    Owner().SetActive(true);
    // The player's banner lands at 0.15 + 0.35 = 0.5 seconds and the opponent's at 0.75, just
    // ahead of the slam at 0.8.
    Sweep(*player.root, -1, 0.15f);
    Sweep(*opponent.root, 1, 0.4f);
    // Invisible until the slam, which sets it to 2.6 and lets it shrink to 1.
    emblem->SetLocalScale(0);
    const auto slam = [this] {
        Vexa::PlayHit();
        emblem->SetLocalScale(2.6f);
        Tween::Scale(*emblem, 1, 0.25f).SetEase(Ease::OutBack);
        Tween::Shake(Owner(), {18, 18, 0}, 0.4f);
    };
    Invoke(slam, kSlamAt);
    Tween::Scale(*emblem, 0, kSweepSeconds).SetEase(Ease::InBack).SetDelay(kSeconds - kSweepSeconds);
}

VersusIntro& AddVersusIntro(GameObject& parent) {
    GameObject& root = Group(parent, Stretch(), "VersusMenu").SetActive(false);
    auto& intro = root.Add<VersusIntro>();
    intro.opponent = AddBanner(root, Center(0, 560), palette::kDanger, 1);
    intro.player = AddBanner(root, Center(0, -570), palette::kPlayer, -1);
    intro.emblem = Group(root, Center(0, 0), "Emblem").SetLocalRotation(Euler(0, 0, kTilt));
    Sunburst(*intro.emblem, Sized(560));
    Label(*intro.emblem, Center(), "VS", kTitle.Sized(240).Colored(palette::kCoin));
    return intro;
}

}  // namespace brawn
