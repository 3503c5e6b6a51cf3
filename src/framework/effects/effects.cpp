/*
 * Describes the stock effects as lists of particle layers. A factory hands its layers to `Effect`,
 * which wraps them in a template that adds one `ParticleSystem` holding them all; layers that
 * several effects need come from small helpers taking a size, a time or a speed. Nothing here
 * keeps state, and a factory builds a new template at each call. To be seen, a template goes
 * through `PlayAt`, whose object destroys itself when done, or through `AddHidden`, whose object
 * stays under its parent until the caller shows it.
 */
#include "framework/effects/effects.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "framework/palette.h"

namespace brawn::effects {
namespace {

using Shape = ParticleSettings::Shape;

constexpr Color kPaleGold = Rgb(0xFFF3A6);
// Opaque here. `Aura` and `Fire` thin it with `WithAlpha` where a layer should be fainter.
constexpr Color kOrange = Rgb(0xFF8A1E);
constexpr Color kPink = Rgb(0xFF7EB6);
constexpr Color kDust = Rgb(0xFFF4E0);
/// Enough to clear the chest of the largest body.
constexpr float kClearOfBody = 3;

// The build function owns the layers, so a factory's temporary list may go away. It hands the same
// unchanged list to every object it builds, which lets one template be instantiated any number of
// times.
Template Effect(std::string name, std::vector<ParticleSettings> layers) {
    return {std::move(name),
            [layers = std::move(layers)](GameObject& object) { object.Add<ParticleSystem>(layers); }};
}

/// A ring that races outward and thins away.
ParticleSettings Shockwave(float size, float seconds, Color color) {
    // The size keys are shares of `size`: a ring of 6.5 starts at 1.3 and ends at 6.5. The steps
    // between them shrink (0.45, 0.23, 0.12), so the ring bursts out and then slows. Since it ends
    // at full size, it needs the fade to vanish.
    return {.sprite = "particles/ring.svg",
            .burst = 1,
            .lifetime = seconds,
            .worldSpace = true,
            .size = size,
            .sizeOverLife = {0.2f, 0.65f, 0.88f, 1},
            .colors = {color},
            .fade = 0.7f,
            .depthBias = kClearOfBody};
}

/// A jagged comic-book flash, at its largest almost at once.
ParticleSettings Flash(float size, float seconds, Color color) {
    // Works the other way round from `Shockwave`: it starts at 0.65 of its size, peaks at the
    // second key and closes to 0. Ending at no size is what allows a fade of 0 without the flash
    // popping out of view.
    return {.sprite = "particles/impact.svg",
            .burst = 1,
            .lifetime = seconds,
            .worldSpace = true,
            .size = size,
            .sizeOverLife = {0.65f, 1, 0.9f, 0.6f, 0},
            .colors = {color},
            .fade = 0,
            .tilt = 180,
            .depthBias = kClearOfBody};
}

// `speed` is the upper bound and half of it the lower, so `TwinkleBurst(10, 26)` throws ten
// twinkles at 13 to 26.
ParticleSettings TwinkleBurst(int count, float speed) {
    // The size dips to 0.5 and recovers to 0.9 before it closes, which is the wink. Drag soon uses
    // up the throw, and the negative gravity then lets the twinkles drift upward.
    return {.sprite = "particles/twinkle.svg",
            .burst = count,
            .lifetime = {0.5f, 0.9f},
            .offset = {0, 1, 0},
            .radius = 1,
            .worldSpace = true,
            .speed = {speed / 2, speed},
            .gravity = -6,
            .drag = 4,
            .size = {0.9f, 1.7f},
            .sizeOverLife = {0.3f, 1, 0.5f, 0.9f, 0},
            .colors = {kWhite, kPaleGold},
            .fade = 0,
            .depthBias = kClearOfBody};
}

// One layer of tongues, of which `Fire` stacks two. `size` sets both the largest tongue and the
// spread, and `seconds` is the longest life: 2.2 and 0.48 give tongues of 1.65 to 2.2 within a
// radius of 0.484, living 0.336 to 0.48 seconds. `colors` is passed through in order, from birth
// to death.
ParticleSettings Flames(float size, float seconds, std::vector<Color> colors) {
    // World space leaves the tongues behind when the emitter moves, and that makes the trail. The
    // rate and gravity do not scale with `size`; at 36 a second and a mean life of 0.41, about 15
    // tongues burn at once.
    return {.sprite = "particles/flame.svg",
            .loop = true,
            .rate = 36,
            .lifetime = {seconds * 0.7f, seconds},
            .radius = size * 0.22f,
            .worldSpace = true,
            .speed = {0, 1},
            .gravity = -24,
            .size = {size * 0.75f, size},
            .sizeOverLife = {0.7f, 1, 0.8f, 0.5f, 0},
            .colorOverLife = std::move(colors),
            .fade = 0.15f,
            .tilt = 18,
            .depthBias = 0.6f};
}

}  // namespace

Template HitSpark() {
    // The three flashes get smaller and shorter-lived from orange to white (5, 3.8, 2.4 and 0.2,
    // 0.19, 0.17 seconds), so the bright core goes out first and the orange rim last. No layer
    // loops, and the stars live longest, so the whole effect is over after 0.55 seconds. The
    // streaks have no gravity and fly straight, while the stars fall under a gravity of 34.
    return Effect("HitSpark", {
                                  Shockwave(6.5f, 0.26f, kWhite),
                                  Flash(5, 0.2f, kOrange),
                                  Flash(3.8f, 0.19f, palette::kCoin),
                                  Flash(2.4f, 0.17f, kWhite),
                                  {.sprite = "particles/streak.svg",
                                   .burst = 14,
                                   .lifetime = {0.2f, 0.36f},
                                   .radius = 0.8f,
                                   .worldSpace = true,
                                   .speed = {22, 40},
                                   .drag = 9,
                                   .size = {0.7f, 1.2f},
                                   .sizeOverLife = {1, 0.9f, 0},
                                   .colors = {kWhite, kPaleGold, palette::kCoin},
                                   .stretch = 0.05f,
                                   .depthBias = kClearOfBody},
                                  {.sprite = "particles/star.svg",
                                   .burst = 4,
                                   .lifetime = {0.4f, 0.55f},
                                   .shape = Shape::Cone,
                                   .coneAngle = 80,
                                   .worldSpace = true,
                                   .speed = {12, 19},
                                   .gravity = 34,
                                   .drag = 3,
                                   .size = {0.7f, 1.1f},
                                   .sizeOverLife = {0.4f, 1, 1, 0.9f, 0},
                                   .fade = 0,
                                   .tilt = 180,
                                   .spin = {200, 500},
                                   .depthBias = kClearOfBody},
                              });
}

Template DustPuff() {
    // The ring lies flat and slightly raised, by 0.15, so that it does not coincide with the
    // floor. It is gone after 0.35 seconds, before the first puff can end at 0.45. The puffs start
    // on a small circle and shoot out at 7 to 13, but a drag of 5 soon stalls them, and the
    // negative gravity lets them billow up.
    return Effect("DustPuff", {
                                  {.sprite = "particles/ring.svg",
                                   .burst = 1,
                                   .lifetime = 0.35f,
                                   .offset = {0, 0.15f, 0},
                                   .worldSpace = true,
                                   .size = 8,
                                   .sizeOverLife = {0.2f, 0.65f, 0.88f, 1},
                                   .colors = {kDust},
                                   .fade = 0.8f,
                                   .flat = true},
                                  {.sprite = "particles/puff.svg",
                                   .burst = 12,
                                   .lifetime = {0.45f, 0.75f},
                                   .shape = Shape::Ring,
                                   .offset = {0, 0.5f, 0},
                                   .radius = 0.7f,
                                   .worldSpace = true,
                                   .speed = {7, 13},
                                   .gravity = -7,
                                   .drag = 5,
                                   .size = {1.3f, 2.2f},
                                   .sizeOverLife = {0.4f, 1, 0.95f, 0.65f, 0},
                                   .colors = {kDust, kWhite},
                                   .fade = 0.2f,
                                   .tilt = 30,
                                   .spin = {20, 90},
                                   .depthBias = 0.8f},
                              });
}

Template Confetti() {
    // Shared by the streaks and the paper, so that both show the same mix; each layer gets its own
    // copy.
    const std::vector<Color> colors{
        palette::kCoin, palette::kPlayer, palette::kGo, palette::kVideo, palette::kDanger, kPink, kWhite};
    // The streaks and the paper use the same cone of 32, so the paper seems to follow the streaks
    // up. The paper comes as 90 at once and then 200 a second for 0.3 seconds, about 150 in all.
    // The last pieces can live 3.2 seconds from there, so allow 3.5 for the effect to end. Drag
    // takes the launch speed away early, and the sway and flutter then shape the slow fall.
    return Effect("Confetti", {
                                  {.sprite = "particles/streak.svg",
                                   .burst = 16,
                                   .lifetime = {0.3f, 0.5f},
                                   .shape = Shape::Cone,
                                   .coneAngle = 32,
                                   .speed = {35, 60},
                                   .drag = 4,
                                   .size = 1,
                                   .colors = colors,
                                   .stretch = 0.07f},
                                  {.sprite = "particles/paper.svg",
                                   .duration = 0.3f,
                                   .burst = 90,
                                   .rate = 200,
                                   .lifetime = {2.2f, 3.2f},
                                   .shape = Shape::Cone,
                                   .radius = 0.6f,
                                   .coneAngle = 32,
                                   .speed = {20, 54},
                                   .gravity = 13,
                                   .drag = 3.4f,
                                   .sway = 0.45f,
                                   .size = {0.5f, 0.85f},
                                   .colors = colors,
                                   .fade = 0.15f,
                                   .tilt = 180,
                                   .spin = {60, 300},
                                   .flutter = {1, 2.5f}},
                                  TwinkleBurst(10, 26),
                              });
}

Template CoinBurst() {
    // Eight coins leave at once and 45 a second follow for 0.2 seconds, about 17 in all, the last
    // gone by 1.2 seconds. Against a gravity of 44, a coin thrown straight up at 24 climbs about
    // 6.5 units in 0.55 seconds, so it is seen both rising and falling. The run of equal size keys
    // holds a coin at full size until the last sixth of its life, when it shrinks to nothing; that
    // stands in for a fade.
    return Effect("CoinBurst", {
                                   Shockwave(6, 0.3f, kPaleGold),
                                   {.sprite = "particles/coin.svg",
                                    .duration = 0.2f,
                                    .burst = 8,
                                    .rate = 45,
                                    .lifetime = {0.75f, 1},
                                    .shape = Shape::Cone,
                                    .radius = 0.4f,
                                    .coneAngle = 26,
                                    .worldSpace = true,
                                    .speed = {15, 24},
                                    .gravity = 44,
                                    .size = {1.1f, 1.4f},
                                    .sizeOverLife = {0.4f, 1.1f, 1, 1, 1, 1, 0},
                                    .fade = 0,
                                    .tilt = 25,
                                    .flutter = {1, 2},
                                    .depthBias = kClearOfBody},
                                   TwinkleBurst(9, 16),
                               });
}

Template Sweat() {
    // Five drops at once and about three more over 0.15 seconds, all gone by 0.75. The wide cone
    // of 65 throws them sideways as much as up, and gravity bends them down. They stay in world
    // space, so a head that moves on leaves them behind. The stretch draws them out along their
    // flight.
    return Effect("Sweat", {
                               {.sprite = "particles/drop.svg",
                                .duration = 0.15f,
                                .burst = 5,
                                .rate = 20,
                                .lifetime = {0.45f, 0.6f},
                                .shape = Shape::Cone,
                                .radius = 0.8f,
                                .coneAngle = 65,
                                .worldSpace = true,
                                .speed = {8, 11},
                                .gravity = 30,
                                .size = {0.7f, 1},
                                .sizeOverLife = {0.4f, 1, 1, 0.9f, 0.3f},
                                .stretch = 0.025f,
                                .depthBias = 1},
                           });
}

Template Aura() {
    // The layers are in the object's own space, so the aura moves with the body. A new glow starts
    // every 0.5 seconds and lives for 1, so two overlap, and each begins transparent: the light
    // never blinks. Rings start every 0.35 seconds and live 0.8, so two or three are out at once.
    // The glow's negative depth bias sets it behind the body. Flames, streaks and twinkles rise
    // from circles of 2.4, 2.8 and 3.1, which keeps the middle free for the fighter.
    return Effect("Aura",
                  {
                      {.duration = 0.5f,
                       .loop = true,
                       .burst = 1,
                       .lifetime = 1,
                       .offset = {0, 4, 0},
                       .size = 12,
                       .sizeOverLife = {0.8f, 1.1f},
                       .colors = {WithAlpha(palette::kCoin, 0.8f)},
                       .colorOverLife = {WithAlpha(kWhite, 0), kWhite, kWhite},
                       .fade = 0.5f,
                       .additive = 0.3f,
                       .depthBias = -1.5f},
                      {.sprite = "particles/ring.svg",
                       .duration = 0.35f,
                       .loop = true,
                       .burst = 1,
                       .lifetime = 0.8f,
                       .offset = {0, 0.15f, 0},
                       .size = 10,
                       .sizeOverLife = {0.3f, 0.7f, 0.9f, 1},
                       .colors = {kPaleGold},
                       .fade = 0.6f,
                       .flat = true},
                      {.sprite = "particles/flame.svg",
                       .loop = true,
                       .rate = 36,
                       .lifetime = {0.45f, 0.7f},
                       .shape = Shape::Ring,
                       .offset = {0, 0.7f, 0},
                       .radius = 2.4f,
                       .gravity = -34,
                       .size = {1.1f, 1.7f},
                       .sizeOverLife = {0.3f, 1, 0.7f, 0.1f},
                       .colorOverLife = {WithAlpha(kOrange, 0.3f), kOrange, palette::kCoin, kPaleGold},
                       .fade = 0.5f,
                       .stretch = 0.14f,
                       .additive = 0.1f},
                      {.sprite = "particles/streak.svg",
                       .loop = true,
                       .rate = 30,
                       .lifetime = {0.45f, 0.7f},
                       .shape = Shape::Ring,
                       .offset = {0, 1, 0},
                       .radius = 2.8f,
                       .gravity = -42,
                       .size = {0.4f, 0.8f},
                       .colors = {kWhite, kPaleGold},
                       .stretch = 0.12f},
                      {.sprite = "particles/twinkle.svg",
                       .loop = true,
                       .rate = 12,
                       .lifetime = {0.9f, 1.3f},
                       .shape = Shape::Ring,
                       .offset = {0, 1, 0},
                       .radius = 3.1f,
                       .gravity = -20,
                       .drag = 2,
                       .orbit = 200,
                       .size = {0.9f, 1.6f},
                       .sizeOverLife = {0, 1, 0.6f, 1, 0},
                       .fade = 0},
                  });
}

Template Sparkle() {
    // At 16 a second and a mean life of 0.7, about 11 twinkles show at once. Their sizes start and
    // end at 0, so none pops in or out although the fade is 0. The depth bias brings them in front
    // of the object they surround, and having no world space they follow it.
    return Effect("Sparkle", {
                                 {.sprite = "particles/twinkle.svg",
                                  .loop = true,
                                  .rate = 16,
                                  .lifetime = {0.5f, 0.9f},
                                  .radius = 3.2f,
                                  .gravity = -2,
                                  .size = {1.3f, 2.5f},
                                  .sizeOverLife = {0, 1, 0.55f, 0},
                                  .colors = {kWhite, kPaleGold},
                                  .fade = 0,
                                  .spin = {0, 70},
                                  .depthBias = kClearOfBody},
                             });
}

Template StunStars() {
    // Each set lives exactly one turn, so the next takes over where it stands.
    constexpr float kTurnSeconds = 1.1f;
    // The orbit and the spin are both 360 / 1.1, about 327 degrees a second, so after one life a
    // star is back at its starting place and angle. The size keys begin and end at 1 and the fade
    // is 0, so the handover does not show. Change the time through the constant alone: a different
    // duration, life or turn in one place would make the stars jump or blink.
    return Effect("StunStars", {
                                   {.sprite = "particles/ring.svg",
                                    .duration = kTurnSeconds,
                                    .loop = true,
                                    .burst = 1,
                                    .lifetime = kTurnSeconds,
                                    .size = 3.4f,
                                    .colors = {WithAlpha(kPaleGold, 0.8f)},
                                    .fade = 0,
                                    .flat = true},
                                   {.sprite = "particles/star.svg",
                                    .duration = kTurnSeconds,
                                    .loop = true,
                                    .burst = 4,
                                    .lifetime = kTurnSeconds,
                                    .shape = Shape::Ring,
                                    .radius = 1.5f,
                                    .orbit = 360 / kTurnSeconds,
                                    .size = 1,
                                    .sizeOverLife = {1, 1.2f, 1, 0.85f, 1},
                                    .fade = 0,
                                    .spin = 360 / kTurnSeconds},
                               });
}

Template Hearts() {
    // The size pops up to 1.2 and then swings between 0.9 and 1.1, which makes the heart beat as
    // it floats. It ends large, at 1.2, so here the fade has to remove it. At 7 a second and a
    // mean life of 1.45, about ten hearts are in the air.
    return Effect("Hearts", {
                                {.sprite = "particles/heart.svg",
                                 .loop = true,
                                 .rate = 7,
                                 .lifetime = {1.2f, 1.7f},
                                 .shape = Shape::Cone,
                                 .radius = 0.9f,
                                 .coneAngle = 65,
                                 .speed = {3, 6},
                                 .gravity = -6,
                                 .drag = 2,
                                 .sway = 0.35f,
                                 .size = {0.8f, 1.5f},
                                 .sizeOverLife = {0, 1.2f, 0.9f, 1.1f, 0.9f, 1.1f, 0.9f, 1.2f},
                                 .colors = {palette::kDanger, kPink},
                                 .fade = 0.2f,
                                 .tilt = 22,
                                 .depthBias = 1.5f},
                            });
}

Template Fire() {
    // The glow is not in world space and stays with the fist, while the tongues and embers lag
    // behind it. With 8 a second living 0.4 seconds, about three glows overlap into a steady
    // light. The second set of flames is smaller, shorter-lived and paler than the first, and so
    // forms the hot core.
    return Effect("Fire", {
                              {.loop = true,
                               .rate = 8,
                               .lifetime = 0.4f,
                               .offset = {0, 0.5f, 0},
                               .size = 4.5f,
                               .colors = {WithAlpha(kOrange, 0.4f)},
                               .colorOverLife = {WithAlpha(kWhite, 0), kWhite},
                               .fade = 0.5f,
                               .additive = 0.5f},
                              Flames(2.2f, 0.48f, {kOrange, Rgb(0xFF5A1E), Rgb(0xD92B3A)}),
                              Flames(1.4f, 0.34f, {kPaleGold, palette::kCoin, kOrange}),
                              {.sprite = "particles/streak.svg",
                               .loop = true,
                               .rate = 12,
                               .lifetime = {0.5f, 0.8f},
                               .radius = 0.8f,
                               .worldSpace = true,
                               .speed = {1, 3},
                               .gravity = -14,
                               .sway = 0.25f,
                               .size = {0.25f, 0.45f},
                               .colors = {kPaleGold, palette::kCoin},
                               .stretch = 0.03f},
                          });
}

GameObject& PlayAt(const Template& effect, Vec3 position, float scale) {
    // A null parent puts the object in the world itself, so the local position set below is a
    // world position.
    return Instantiate(effect, nullptr, [&](GameObject& object) {
        object.SetLocalPosition(position).SetLocalScale(scale);
        // Needs an effect that carries a `ParticleSystem`, as those made by `Effect` do. A looping
        // effect would not finish by itself and so would not be cleared. Since the object goes
        // away on its own, do not keep the returned reference beyond the effect's life.
        object.Get<ParticleSystem>()->destroyWhenDone = true;
    });
}

GameObject& AddHidden(GameObject& parent, const Template& effect, Vec3 localPosition) {
    // The object is already hidden when the caller gets it. It is not marked to be destroyed when
    // done, so it can be shown again and again.
    return Instantiate(effect, &parent,
                       [&](GameObject& object) { object.SetLocalPosition(localPosition).SetActive(false); });
}

}  // namespace brawn::effects
