/*
 * Adds stepping, angles, rotations and boxes to glm, with defined results for input such as a zero
 * vector. `Euler` and `EulerAngles` share one convention and must change together: degrees, with
 * roll applied first, then pitch, then yaw.
 */
#include "engine/core/math.h"

namespace brawn {
namespace {

constexpr float kNegligibleLength = 1e-5f;

float WrappedDegrees(float radians) {
    // Rounding noise just below zero must read as 0, not as 360.
    const float degrees = glm::degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float MoveTowards(float current, float target, float step) {
    // Lands on the target instead of passing it: from 9 towards 10 by 3 gives 10.
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    const float distance = glm::distance(current, target);
    // The second test keeps a negative step from dividing by zero.
    return distance <= step || distance == 0 ? target : Lerp(current, target, step / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : Vec3{0};
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The second argument is never negative, which holds pitch within 90 degrees of level before
    // wrapping: a forward axis raised by 30 degrees reads 330.
    const float pitch = std::atan2(-m[2].y, std::hypot(m[2].x, m[2].z));
    // Looking straight up or down, yaw and roll are one axis; it all goes to the yaw.
    if (std::abs(m[2].y) > 0.99999f) {
        return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(m[2].x, m[2].z)),
            WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is missing or parallel to the view, so another is chosen: a level axis when looking
    // steeply up or down, otherwise `kUp`.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? -z.y * kForward : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the reach of the three axes without visiting eight corners. A cube of
    // half size 1 turned 45 degrees about y reaches 1.414 along x and z.
    const Vec3 reach = glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y +
                       glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

}  // namespace brawn
