// The clip that shows off a finishing move: a glove winds up, flies into a bag and knocks a star out of it.

#include <cmath>

#include "art/kit/ogv_writer.h"
#include "art/kit/recipe.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

constexpr VideoFormat kFormat{.width = 320, .height = 320, .framesPerSecond = 24, .quality = 48};
constexpr int kFrames = 48;
/// Samples a side, for smooth edges.
constexpr int kSamples = 3;
constexpr float kOutline = 5;
constexpr float kPi = 3.14159265f;

// Distance to the rim in pixels, negative inside. `Paint` depends on that sign, and so do the two
// shapes below.
float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Box(Vec2 p, Vec2 centre, Vec2 half, float round) {
    // The corner radius is taken off the half size here and given back at the end, so the outer
    // size stays at `half`. `round` must not exceed the smaller half.
    const Vec2 d = glm::abs(p - centre) - half + round;
    return glm::length(glm::max(d, Vec2{0})) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

/// A five-pointed star, by angle.
float Star(Vec2 p, Vec2 centre, float radius) {
    const Vec2 d = p - centre;
    // The cosine peaks five times in a turn, so `spike` is 1 at the tips and 0 in the notches,
    // which lie at 0.55 of the radius.
    const float spike = 0.5f + 0.5f * std::cos(5 * std::atan2(d.y, d.x));
    // This is measured along the ray from the centre, not square to the edge, so the ink rim comes
    // out thinner than `kOutline` on the slanting sides.
    return glm::length(d) - radius * (0.55f + 0.45f * spike);
}

/// Where the glove is, by the phase of the clip: back for the wind-up, fast out, past the mark and back.
float Reach(float phase) {
    // The pieces must meet: -20 at phase 0.35, 130 at 0.45 and again at 0.6 after a dip to 115,
    // and 0 at both ends, so that the clip loops without a jump.
    if (phase < 0.35f) return -20 * std::sin(phase / 0.35f * kPi / 2);
    if (phase < 0.45f) return -20 + 150 * ((phase - 0.35f) / 0.1f);
    if (phase < 0.6f) return 130 - 15 * std::sin((phase - 0.45f) / 0.15f * kPi);
    return 130 * (1 - (phase - 0.6f) / 0.4f);
}

/// Lays a shape over the colour, with an ink rim.
void Paint(Vec3& colour, float distance, Color fill) {
    // The rim lies outside the shape and adds 5 pixels all round. Later calls cover earlier ones,
    // so `Shade` paints from back to front.
    if (distance < 0) {
        colour = Vec3{fill};
    } else if (distance < kOutline) {
        colour = Vec3{palette::kInk};
    }
}

Vec3 Shade(Vec2 p, float phase) {
    // Rays that turn behind everything.
    const Vec2 middle{160, 160};
    // The rays make a sixth of a turn in one clip. That is exactly one light and one dark ray, so
    // the last frame leads into the first.
    const float angle = std::atan2(p.y - middle.y, p.x - middle.x) + phase * 2 * kPi / 6;
    // Adding 12 keeps the value positive, as `std::fmod` would give a negative remainder for
    // negative angles and widen a ray.
    const bool ray = std::fmod(angle * 12 / (2 * kPi) + 12, 2.0f) < 1;
    Vec3 colour = glm::mix(Vec3{palette::kPlayer}, Vec3{palette::kDusk}, p.y / 320 * 0.7f);
    if (ray) colour = glm::mix(colour, Vec3{1}, 0.18f);

    // Jumps to 1 as the glove reaches full stretch and fades to 0 at phase 0.75. It drives both
    // the sway and the star: at phase 0.6 it is 0.5, which puts the star at y 75 with a radius of
    // 39.
    const float hit = phase > 0.45f && phase < 0.75f ? 1 - (phase - 0.45f) / 0.3f : 0;
    const float sway = 10 * hit * std::sin(phase * 60);
    Paint(colour, Box(p, {258 + sway * 0.3f, 30}, {4, 30}, 2), palette::kInk);
    Paint(colour, Box(p, {255 + sway, 170}, {42, 110}, 30), palette::kOrange);
    Paint(colour, Box(p, {255 + sway, 120}, {44, 12}, 4), palette::kPanel);
    Paint(colour, Box(p, {255 + sway, 225}, {44, 12}, 4), palette::kPanel);
    if (hit > 0) Paint(colour, Star(p, {205, 100 - 50 * (1 - hit)}, 22 + 34 * hit), palette::kCoin);

    // At full stretch the glove's centre is at 225, past the resting bag's edge at 213, so it has
    // to be painted after the bag.
    const float x = 95 + Reach(phase);
    Paint(colour, Box(p, {x - 90, 172}, {60, 20}, 10), palette::kPath);
    Paint(colour, Box(p, {x - 42, 172}, {16, 34}, 6), palette::kPanel);
    Paint(colour, Circle(p, {x, 168}, 46), palette::kDanger);
    Paint(colour, Circle(p, {x - 6, 128}, 20), palette::kDanger);
    // Adding `kOutline` shrinks the shape: the white has a radius of 6 and the ink ends at 11,
    // inside the glove.
    Paint(colour, Circle(p, {x + 14, 150}, 11) + kOutline, kWhite);
    return colour;
}

Bitmap Frame(int frame) {
    // The phase stops at 47/48. A frame at 1 would repeat frame 0 and make the loop stutter.
    const float phase = static_cast<float>(frame) / kFrames;
    Bitmap picture{kFormat.width, kFormat.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(kFormat.width * kFormat.height * 4));
    for (int y = 0; y < kFormat.height; ++y) {
        for (int x = 0; x < kFormat.width; ++x) {
            Vec3 sum{0};
            for (int i = 0; i < kSamples * kSamples; ++i) {
                // Samples sit at 1/6, 1/2 and 5/6 of the pixel each way, evenly about its centre.
                const Vec2 offset{(i % kSamples + 0.5f) / kSamples, (i / kSamples + 0.5f) / kSamples};
                sum += Shade(Vec2{x, y} + offset, phase);
            }
            const Vec3 colour =
                glm::clamp(sum / static_cast<float>(kSamples * kSamples), 0.0f, 1.0f) * 255.0f;
            picture.pixels.insert(picture.pixels.end(),
                                  {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                                   static_cast<std::uint8_t>(colour.b), 255});
        }
    }
    return picture;
}

const Recipe kPreview{"videos/ability_preview.ogv", [] { return EncodeOgv(kFormat, kFrames, Frame); }};

}  // namespace
}  // namespace brawn::art
