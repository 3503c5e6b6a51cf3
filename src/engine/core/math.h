#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brawn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green and blue in sRGB and straight alpha, each 0..1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Not clamped: a `t` beyond 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Steps toward `target` by at most `step`, never past it.
float MoveTowards(float current, float target, float step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);
/// The unit vector, or zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 vector);

/// The rotation that turns about z, then x, then y. Yaw 90 looks along +x; a positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// The rotation whose +z points along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Where something is, relative to its parent.
struct Transform {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

/// An axis-aligned box. A default one is empty and grows round what it is given.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace brawn
