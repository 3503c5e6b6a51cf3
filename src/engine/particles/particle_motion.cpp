/*
 * Works out a particle's whole state from its layer, its birth and its age, in closed form and
 * with no memory between calls. ParticleAt restarts a random stream from the birth's seed each
 * time, so the draws must come in the same order at every age; LaunchOf takes its own from that
 * same stream. Flight supplies the motion under drag, and ReachOf uses the same formulas to bound
 * it.
 */
#include "engine/particles/particle_motion.h"

#include "engine/core/random.h"

namespace brawn {
namespace {

using Shape = ParticleSettings::Shape;

constexpr float kSwayRadiansPerSecond = 5;

/// What `age` seconds in the air have made of a launch at speed 1, and of a pull of 1.
struct Flight {
    // Drag makes the speed decay exponentially; `coasted` is its integral over age, and `fallen`
    // the integral of that. With drag 2 and age 1 the three are about 0.135, 0.432 and 0.284. Near
    // zero drag the divisions break down, so the drag-free formulas take over.
    Flight(float drag, float age) {
        const bool free = drag < 0.01f;
        speed = free ? 1 : std::exp(-drag * age);
        coasted = free ? age : (1 - speed) / drag;
        fallen = free ? age * age / 2 : (age - coasted) / drag;
    }
    float speed, coasted, fallen;
};

template <class T>
T OverLife(const std::vector<T>& keys, float life) {
    if (keys.empty()) return T{1};
    // Three keys at life 0.75 give place 1.5, halfway between the second and the third. The min
    // below keeps a single key from reading past the end.
    const float place = life * float(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - float(key));
}

struct Launch {
    Vec3 from, direction;
};

Launch LaunchOf(const ParticleSettings& layer, float turn, RandomStream& random) {
    const Vec3 outward{std::cos(2 * kPi * turn), 0, std::sin(2 * kPi * turn)};
    if (layer.shape == Shape::Ring) return {outward * layer.radius, outward};

    const bool cone = layer.shape == Shape::Cone;
    // A height drawn evenly spreads the directions evenly over the sphere, or over the cap of it
    // that the cone cuts out.
    const float rise = random.Range(cone ? std::cos(glm::radians(layer.coneAngle)) : -1.0f, 1.0f);
    const Vec3 direction = outward * std::sqrt(std::max(0.0f, 1 - rise * rise)) + kUp * rise;
    return {(cone ? outward : direction) * layer.radius * std::sqrt(random.Value()), direction};
}

}  // namespace

std::optional<Particle> ParticleAt(const ParticleSettings& layer, const ParticleBirth& birth, float age) {
    RandomStream random{birth.seed};
    const auto draw = [&](ParticleSettings::Span span) { return random.Range(span.min, span.max); };
    const float life = age / draw(layer.lifetime);
    // Written as a negation so that a NaN, from age 0 over a lifetime of 0, also counts as dead.
    if (!(life >= 0 && life < 1)) return {};

    const Launch launch = LaunchOf(layer, birth.turn, random);
    const Vec3 thrown = launch.direction * draw(layer.speed);
    const Flight flight{layer.drag, age};
    const Quat orbit = glm::angleAxis(glm::radians(layer.orbit * age), kUp);
    const float phase = random.Range(0.0f, 2 * kPi);
    const float swing = phase + age * kSwayRadiansPerSecond;
    const Vec3 wander = Vec3{std::sin(swing), 0, std::cos(swing * 0.7f)} * layer.sway * Clamp01(age * 2);
    const Vec3 local = layer.offset + orbit * (launch.from + thrown * flight.coasted);

    const Transform& emitter = birth.emitter;
    const float scale = emitter.scale.x;
    const Vec3 pull = -kUp * layer.gravity;
    Particle particle{.layer = &layer};
    // Only `local` turns with the emitter; the pull and the wander keep to the world's axes.
    particle.position = emitter.position + (emitter.rotation * local + pull * flight.fallen + wander) * scale;
    particle.velocity = (emitter.rotation * orbit * thrown * flight.speed + pull * flight.coasted) * scale;
    particle.size = Vec2{draw(layer.size) * OverLife(layer.sizeOverLife, life) * scale};
    particle.angle = draw({-layer.tilt, layer.tilt});
    particle.angle += draw(layer.spin) * age * (phase < kPi ? 1.0f : -1.0f);

    const int colors = static_cast<int>(layer.colors.size());
    particle.color = OverLife(layer.colorOverLife, life);
    if (colors > 0) particle.color *= layer.colors[random.Range(0, colors)];
    // With fade 0.3, a life of 0.85 leaves half the alpha.
    if (layer.fade > 0) particle.color.a *= Clamp01((1 - life) / layer.fade);

    if (layer.flutter.max > 0) {
        // Turned edge on, it is thinner and catches less light.
        const float facing = std::cos(phase + 2 * kPi * draw(layer.flutter) * age);
        particle.size.x *= std::copysign(Lerp(0.15f, 1.0f, std::abs(facing)), facing);
        particle.color *= Color{Vec3{Lerp(0.75f, 1.0f, std::abs(facing))}, 1};
    }
    return particle;
}

float ReachOf(const ParticleSettings& layer) {
    // Both distances grow with age, so the longest lifetime gives the farthest point.
    const Flight flight{layer.drag, layer.lifetime.max};
    const float pull = std::abs(layer.gravity);
    const float growth = layer.sizeOverLife.empty() ? 1 : std::ranges::max(layer.sizeOverLife);
    return glm::length(layer.offset) + layer.radius + 2 * layer.sway + layer.size.max * growth +
           std::max(-layer.speed.min, layer.speed.max) * (flight.coasted + layer.stretch) +
           pull * (flight.fallen + flight.coasted * layer.stretch);
}

}  // namespace brawn
