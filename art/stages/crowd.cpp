#include "art/stages/crowd.h"

#include "art/kit/props/paints.h"
#include "engine/core/random.h"

namespace brawn::art {

Shape Spectator(int seed, Color air, float gloom) {
    constexpr Color kSkins[]{Rgb(0xFFBE8F), Rgb(0xD9925F), Rgb(0xFFD7B5), Rgb(0x9A5F3C)};
    constexpr Color kHairs[]{Rgb(0x8A4A26), kInk, kCoin, Rgb(0x4A2A1C), kBrick};
    RandomStream random{static_cast<std::uint64_t>(seed)};
    const auto pick = [&](const auto& colors) {
        return Lerp(Cycle(colors, int(random.Range(0.0f, 100.0f))), air, gloom);
    };
    const Color shirt = pick(kBrights), skin = pick(kSkins), hair = pick(kHairs);
    const Color ink = Lerp(kInk, air, gloom);

    // Drawn on the floor, back to front, and then stood up.
    constexpr float kStep = 0.04f;
    Shape person =
        Decal({{-0.8f, 0}, {0.8f, 0}, {0.95f, 1.5f}, {0.5f, 1.9f}, {-0.5f, 1.9f}, {-0.95f, 1.5f}}, shirt);
    for (const float side : {-1.0f, 1.0f}) {
        if (random.Range(0.0f, 1.0f) < 0.45f) continue;
        const Shape arm =
            Decal({{0.55f, 1.5f}, {1, 1.35f}, {1.5f, 3.2f}, {1.25f, 3.5f}, {0.95f, 3.3f}}, skin);
        person += arm.Scaled(side, 1, 1).Up(-kStep);
    }
    person += Disc(0.78f, hair, 7).At(0, kStep, 2.68f) + Disc(0.66f, skin, 8).At(0, 2 * kStep, 2.42f);
    person += Decal({{0.17f, 2.45f}, {0.37f, 2.45f}, {0.27f, 2.72f}}, ink).MirroredX().Up(3 * kStep) +
              Decal({{-0.24f, 2.26f}, {0.24f, 2.26f}, {0, 1.98f}}, ink).Up(3 * kStep);
    return person.Upright()
        .Turned(0, 0, random.Range(-8.0f, 8.0f))
        .Scaled(random.Range(0.9f, 1.08f))
        .Glowing()
        .Shadowless();
}

}  // namespace brawn::art
