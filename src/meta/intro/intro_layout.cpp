/*
 * Builds the title card and times its entrance around the moment the logo lands. The logo falls
 * for kSlamSeconds, the sunburst opens as it hits, and the ribbon and then the teasers pop in
 * after it. BuildIntro also adds the TextureIntroScreen, which watches for input itself, so "Tap
 * to start" is a plain label.
 */
#include "framework/ui_kit/kit.h"
#include "meta/intro/texture_intro_screen.h"

namespace brawn {
namespace {

using namespace kit;

constexpr float kLogoLine = 290;
constexpr float kSlamSeconds = 0.3f;

/// One of the ways to brawl, dealt out in a fan under the logo.
struct Teaser {
    const char* icon;
    Color color;
};
constexpr Teaser kTeasers[] = {{"slap", palette::kPink},
                               {"sumo", palette::kCoin},
                               {"glove", palette::kPanel},
                               {"arm_wrestle", palette::kGo},
                               {"twerk", palette::kVideo}};

// The logo is dropped like a heavy lift: the whole card shakes, and then it breathes.
void AddLogo(GameObject& card) {
    Sunburst(card, Center(0, kLogoLine, 2000), WithAlpha(Rgb(0xFFF3B0), 0.75f))
        .Add<PopIn>(kSlamSeconds, 0.2f);
    GameObject& drop = Group(card, Center(0, kLogoLine), "Logo").SetLocalPosition({0, 1500, 0});
    Picture(drop, Center(0, 0, 1000, 750), ShapeSprite("logo")).Owner().Add<Pulse>(0.03f, 1.2f);
    // InQuad gathers speed, so the logo is fastest as it lands. Join runs the shake together with
    // the punch, and unscaled time keeps the drop independent of the game's time scale.
    Tween::Sequence(drop)
        .Append(Tween::LocalMoveAxis(drop, 1, 0, kSlamSeconds).SetEase(Ease::InQuad))
        .Append(Tween::PunchScale(drop, 0.12f, 0.4f))
        .Join(Tween::Shake(card, {14, 30, 0}, 0.35f))
        .SetUnscaled();
}

void AddTeasers(GameObject& card) {
    // Five teasers pop in from 0.67 to 0.95 seconds, after the ribbon at 0.45.
    float delay = kSlamSeconds + 0.3f;
    // Whole-number division gives -2 for five teasers, so they run from -2 to 2. An even count
    // would sit off centre.
    float fromMiddle = -float(std::size(kTeasers) / 2);
    for (const Teaser& teaser : kTeasers) {
        // The square makes the arc: the outer cards sit at x -392 and 392, y -456, and the middle
        // one at 0, -400.
        GameObject& slot =
            Group(card, Center(196 * fromMiddle, -400 - 14 * fromMiddle * fromMiddle), "Teaser");
        // The step to the next card happens here, after the position has used the old value. The
        // outer cards tilt 14 degrees, in opposite directions.
        slot.SetLocalRotation(Euler(0, 0, -7 * fromMiddle++)).Add<PopIn>(delay += 0.07f, 0.2f);
        Card(slot, Center(0, 0, 190, 220), teaser.color, "", teaser.icon)
            ->Add<Bob>(Vec3{0, 14, 0}, 2 * delay);
    }
}

void BuildIntro(GameObject& root) {
    auto& screen = root.Add<TextureIntroScreen>();
    screen.sounds = {.music = {"sounds/music_town.wav"}, .onLoadSound = {"sounds/intro.wav"}};

    Backdrop(root);
    GameObject& card = Group(root, Stretch(), "TitleCard");
    AddLogo(card);
    Ribbon(card, Center(0, -150, 820, 140), "Lift. Grow. Brawl!", palette::kDanger)
        ->Add<PopIn>(kSlamSeconds + 0.15f, 0.4f);
    AddTeasers(card);
    Label(card, Center(0, -700), "Tap to start", kHeading).Owner().Add<Pulse>();
}

}  // namespace

Template IntroScreenTemplate() {
    return {"TextureIntroScreen", BuildIntro};
}

}  // namespace brawn
