/*
 * Draws flat cartoon people from seeds and stands them in lines round a stage floor. Surround
 * builds legs, sets a Spectator on top, and hands each figure to operator+=, which deals them in
 * turn into three groups. AddTo then turns each group into an unlit node, so it has to come after
 * the people are added and needs a model that is already baked.
 */
#include "art/stages/crowd.h"

#include "art/kit/props/paints.h"
#include "art/stages/stagecraft.h"
#include "engine/core/random.h"

namespace brawn::art {

Shape Spectator(int seed, Color air, float gloom) {
    constexpr Color kSkins[]{Rgb(0xFFBE8F), Rgb(0xD9925F), Rgb(0xFFD7B5), Rgb(0x9A5F3C)};
    constexpr Color kHairs[]{Rgb(0x8A4A26), kInk, kCoin, Rgb(0x4A2A1C), kBrick};
    RandomStream random{static_cast<std::uint64_t>(seed)};
    // A gloom of 0 keeps the palette colour and 1 gives plain air. The draws from random happen in
    // a fixed order, so an extra one here would change the arms, tilt and size that follow.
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
        // Height on the floor becomes nearness to the viewer once the figure stands, so a negative
        // step puts the arm behind the shirt.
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

Audience& Audience::operator+=(const Shape& person) {
    groups_[count_++ % std::size(groups_)] += person;
    return *this;
}

void Audience::Surround(Vec2 size, int seed, Color air, float gloom, float gap) {
    constexpr Color kTrousers[]{kNavy, kInk, kBark, kIron};
    constexpr float kElbowRoom = 3.3f;
    const auto line = [&](float length, float distance, float yaw) {
        const int count = int(length / kElbowRoom);
        // The seed advances even for a figure that is left out below, so changing the gap does not
        // change who stands beside it.
        for (int i = 0; i < count; ++i, ++seed) {
            const Shape leg =
                Decal({{0.2f, 0}, {0.68f, 0}, {0.8f, 1.7f}, {0, 1.7f}},
                      Lerp(Cycle(kTrousers, seed), air, gloom)) +
                Decal({{0.15f, 0}, {0.95f, 0}, {0.68f, 0.35f}, {0.15f, 0.35f}}, Lerp(kPanel, air, gloom))
                    .Up(0.04f);
            const Shape person =
                Painting(leg.MirroredX()).At(0, 0, 0.15f) + Spectator(seed, air, gloom).Up(1.5f);
            // With size.x 52 and gap 13 there are 15 places, and 6, 7 and 8 stay empty: their
            // offsets of 0 and 3.3 are under 6.5, while the next is 6.6. A gap of 0 leaves out
            // nobody.
            if (yaw == 0 && std::abs(i - 0.5f * (count - 1)) * kElbowRoom < gap / 2) continue;
            const float x = kElbowRoom * (i - 0.5f * (count - 1) + 0.15f * Scatter(seed, 1));
            *this += person.Scaled(1.2f).At(x, 0, distance + 1.2f * (i % 2)).Turned(yaw);
        }
    };
    // The near line has its back to the usual camera, and so is not drawn for it.
    for (const float yaw : {0.0f, 180.0f}) line(size.x, size.y / 2, yaw);
    // The side lines use 80% of the depth, which keeps them clear of the corners.
    for (const float yaw : {-90.0f, 90.0f}) line(size.y * 0.8f, size.x / 2, yaw);
}

void Audience::AddTo(Model& baked) const {
    for (const Shape& group : groups_) AddUnlit(baked, "Crowd", group);
}

}  // namespace brawn::art
