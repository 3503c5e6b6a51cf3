/*
 * Builds solids as functions from a point to a signed distance, and finds surfaces by evaluating
 * them. Each primitive captures its numbers by value, so it outlives the call that made it and can
 * be nested in `Clay`, which is itself such a function. `Normal` measures the slope of any solid,
 * `Project` uses it to walk to the surface, and `Trace` marches along a ray.
 */
#include "art/kit/sdf.h"

namespace brawn::art::sdf {

Distance Ellipsoid(Vec3 center, Vec3 radii, Vec3 euler) {
    const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(Euler(euler)));
    return [=, inverse = 1.0f / radii](Vec3 point) {
        const Vec3 unit = toLocal * (point - center) * inverse;
        const float level = glm::length(unit);
        if (level < 1e-4f) return -std::min({radii.x, radii.y, radii.z});
        // An estimate: the level's excess over 1, divided by how fast the level grows here. It is
        // exact for a sphere: radius 2 at 3 from the centre gives 1.5 * 0.5 / 0.75 = 1. At the
        // centre it would be 0 / 0, hence the early return.
        return level * (level - 1) / glm::length(unit * inverse);
    };
}

// The two ends must differ, since their distance is a divisor.
Distance Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
    const float length = glm::distance(from, to);
    const Vec3 axis = (to - from) / length;
    // The clamp keeps the root above zero when one sphere all but swallows the other.
    const float sine = std::clamp((toRadius - fromRadius) / length, -0.95f, 0.95f);
    const float slope = sine / std::sqrt(1 - sine * sine);
    return [=](Vec3 point) {
        const Vec3 offset = point - from;
        const float along = glm::dot(offset, axis);
        // Slides along the axis so that distance is measured square to the sloping side. With
        // radii 1 and 2 over a length of 2, a point 3 out beside `from` is measured from 1.73
        // along, giving 1.60 instead of 2.
        const float nearest = std::clamp(along + slope * glm::length(offset - axis * along), 0.0f, length);
        return glm::length(offset - axis * nearest) - Lerp(fromRadius, toRadius, nearest / length);
    };
}

Distance Horn(Vec3 from, float fromRadius, Vec3 via, Vec3 to, float toRadius) {
    constexpr int kPieces = 6;
    const auto at = [&](float t) { return Lerp(Lerp(from, via, t), Lerp(via, to, t), t); };
    // Squaring `t` keeps the horn thick for longer: from 1 to 0, it is still 0.75 halfway.
    const auto radius = [&](float t) { return Lerp(fromRadius, toRadius, t * t); };
    Clay horn;
    for (int i = 0; i < kPieces; ++i) {
        const float start = float(i) / kPieces, end = float(i + 1) / kPieces;
        horn.Add(Limb(at(start), radius(start), at(end), radius(end)));
    }
    return horn;
}

Distance RoundBox(Vec3 center, Vec3 halfSize, float rounding) {
    return [=](Vec3 point) {
        // The box is shrunk by `rounding` and grown again by the final subtraction, so its flat
        // faces stay at `halfSize` and only edges and corners recede.
        const Vec3 beyond = glm::abs(point - center) - halfSize + rounding;
        const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
        return glm::length(glm::max(beyond, 0.0f)) + inside - rounding;
    };
}

Distance HalfSpace(Vec3 point, Vec3 outward) {
    return [point, normal = glm::normalize(outward)](Vec3 at) { return glm::dot(at - point, normal); };
}

Distance Mirrored(Distance solid) {
    return [solid = std::move(solid)](Vec3 point) { return solid({std::abs(point.x), point.y, point.z}); };
}

Clay& Clay::Add(Distance lump, float blend) {
    steps_.push_back({std::move(lump), blend, false});
    return *this;
}

Clay& Clay::Carve(Distance hollow, float blend) {
    steps_.push_back({std::move(hollow), blend, true});
    return *this;
}

float Clay::operator()(Vec3 point) const {
    float distance = 1e3f;
    // Order matters: a lump added after a cut fills it in again, and a cut does not touch lumps
    // added later.
    for (const Step& step : steps_) {
        const float shape = step.shape(point);
        distance =
            step.carves ? SmoothMax(distance, -shape, step.blend) : SmoothMin(distance, shape, step.blend);
    }
    return distance;
}

Vec3 Normal(const Distance& solid, Vec3 point, float reach) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 step{0};
        step[axis] = reach;
        slope[axis] = solid(point + step) - solid(point - step);
    }
    const float steepness = glm::length(slope);
    // Where the samples cancel out there is no direction to normalise, so up stands in.
    return steepness > 0 ? slope / steepness : kUp;
}

Vec3 Project(const Distance& solid, Vec3 point) {
    for (int i = 0; i < 4; ++i) {
        const float distance = solid(point);
        if (std::abs(distance) < 2e-4f) break;
        // The sign of the distance makes this work from either side, pulling outside points in and
        // pushing inside points out.
        point -= Normal(solid, point) * distance;
    }
    return point;
}

Vec3 Trace(const Distance& solid, Vec3 from, Vec3 direction, float length) {
    Vec3 closest = from;
    float least = INFINITY;
    for (float travelled = 0; travelled < length && least > 1e-4f;) {
        const Vec3 point = from + direction * travelled;
        const float distance = solid(point);
        if (distance < least) least = distance, closest = point;
        // Short steps allow for blended and stretched solids, whose values are not exact
        // distances. `direction` must have unit length for `travelled` to be a length. A start
        // inside the solid ends the loop at once and returns `from`.
        travelled += distance * 0.8f;
    }
    return closest;
}

}  // namespace brawn::art::sdf
