#pragma once

// glTF is right-handed and keeps colours linear. Mirroring x is its own inverse, so the loader and the
// art programs' writer share these.

#include "engine/core/math.h"

namespace brawn::gltf {

inline Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

inline Quat Mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}

inline Mat4 Mirrored(const Mat4& m) {
    Mat4 flip{1};
    flip[0].x = -1;
    return flip * m * flip;
}

inline constexpr float kGamma = 2.2f;

inline Color ToLinear(Color color) {
    return {glm::pow(glm::max(Vec3{color}, 0.0f), Vec3{kGamma}), color.a};
}

inline Color ToSrgb(Color color) {
    return {glm::pow(glm::max(Vec3{color}, 0.0f), Vec3{1 / kGamma}), color.a};
}

inline constexpr const char* kUnlitExtension = "KHR_materials_unlit";

}  // namespace brawn::gltf
