#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace brawn {

/// One layer of an effect: how its particles are born, move and look. Lengths are world units times the
/// object's own local scale. Its parents' scale is left out, so an effect is the same size on any bone.
struct ParticleSettings {
    /// Each particle draws its own value between the two. One number is that number.
    struct Span {
        constexpr Span(float only) : min(only), max(only) {}
        constexpr Span(float low, float high) : min(low), max(high) {}
        float min, max;
    };
    /// Where within `radius` a particle is born, and which way it leaves.
    enum class Shape {
        /// Anywhere inside, outward.
        Sphere,
        /// On a level disc, within `coneAngle` of the object's up.
        Cone,
        /// On a level circle, outward; a burst is evenly spaced.
        Ring,
    };

    /// An SVG or PNG asset, 128 by 128, and white where it is to take the colour.
    std::string sprite = "particles/glow.svg";

    // When

    float delay = 0;
    /// How long `rate` runs, or with `loop` the time from one burst to the next.
    float duration = 1;
    bool loop = false;
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    Span lifetime = 1;

    // Where

    Shape shape = Shape::Sphere;
    Vec3 offset{0};
    float radius = 0;
    float coneAngle = 25;
    /// Particles are left behind when the object moves, instead of going with it.
    bool worldSpace = false;

    // Motion

    Span speed = 0;
    /// Downward in the world; negative rises.
    float gravity = 0;
    /// Per second. A particle coasts `speed / drag` and falls at no more than `gravity / drag`.
    float drag = 0;
    /// Degrees a second round the object's up.
    float orbit = 0;
    /// How far it wanders from side to side.
    float sway = 0;

    // Look

    Span size = 1;
    /// Multiplies the size; the values are evenly spaced from birth to death.
    std::vector<float> sizeOverLife{1};
    /// Each particle takes one.
    std::vector<Color> colors{kWhite};
    /// Multiplies the colour; spaced like `sizeOverLife`.
    std::vector<Color> colorOverLife{kWhite};
    /// The last part of its life, over which it fades out.
    float fade = 0.3f;
    /// Degrees either way from upright at birth.
    float tilt = 0;
    /// Degrees a second, either way.
    Span spin = 0;
    /// Turns a second about its own upright, like a coin or a scrap of paper.
    Span flutter = 0;
    /// Above 0 the sprite's top points along its path, and it grows by this many seconds of travel.
    float stretch = 0;
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// 0 covers what is behind it; 1 only adds light, which a bright scene swallows.
    float additive = 0;
    /// Counts as this much nearer the camera, so that the body it comes from does not hide it.
    float depthBias = 0;
};

}  // namespace brawn
