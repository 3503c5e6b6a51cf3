/*
 * Keeps a seed, a start time and an end of births for each play of an effect, and recomputes the
 * living particles from these on request. Evaluate asks ForEachBirth for the births recent enough
 * to be alive and hands each to ParticleAt. A birth's number and seed do not depend on the moment
 * of asking, so a particle keeps its identity from frame to frame. LateUpdate drops finished plays
 * and, if a layer is in world space, records where the object has been.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_motion.h"
#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

constexpr std::size_t kMaxPlays = 8;
/// Reading the place of a bone poses its skeleton, so a trail is not marked on every tick.
constexpr double kFootprintSeconds = 0.06;
/// Steps of this part of a turn spread a stream evenly round a ring, however many of it are alive.
constexpr double kGoldenTurn = 0.6180339887;

auto& systems = PerRun<ActiveList<ParticleSystem>>();
auto& seeds = PerRun<RandomStream>();

/// Calls `born(number, time, turn)` for each particle of the layer born from `from` to `to`, both included.
template <class Visitor>
void ForEachBirth(const ParticleSettings& layer, double from, double to, Visitor born) {
    from = std::max(from - layer.delay, 0.0);
    to -= layer.delay;
    if (!layer.loop) to = std::min(to, double{layer.duration});

    // Bursts take the even numbers and the stream the odd ones.
    const double period = layer.loop ? std::max(layer.duration, Time::kTick) : to + 1;
    for (auto cycle = std::int64_t(to < 0 ? 0 : std::ceil(from / period)); to >= 0 && cycle * period <= to;
         ++cycle) {
        for (int i = 0; i < layer.burst; ++i)
            born(2 * (cycle * layer.burst + i), layer.delay + cycle * period, float(i) / float(layer.burst));
    }
    if (layer.rate <= 0) return;
    for (auto n = std::int64_t(std::ceil(from * layer.rate)); double(n) / layer.rate <= to; ++n)
        born(2 * n + 1, layer.delay + double(n) / layer.rate, float(std::fmod(n * kGoldenTurn, 1)));
}

}  // namespace

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // Besides a running loop, this ignores a second call at the moment the last play began, if
    // that play has no footprint yet.
    if (!plays_.empty() && (std::isinf(plays_.back().emitsFor) ||
                            (plays_.back().began == Time::Now() && plays_.back().trail.empty())))
        return;
    double emitsFor = 0;
    for (const ParticleSettings& layer : layers) {
        // A layer without a rate is finished once its burst is out, at its delay; with delay 0.5,
        // duration 1 and a rate it emits until 1.5.
        const double own =
            layer.loop ? INFINITY : double{layer.delay} + (layer.rate > 0 ? layer.duration : 0);
        emitsFor = std::max(emitsFor, own);
    }
    if (plays_.size() == kMaxPlays) plays_.erase(plays_.begin());
    plays_.push_back({std::uint64_t{seeds.Next()} << 32, Time::Now(), emitsFor});
}

void ParticleSystem::Stop() {
    // One that began in this very tick has shown nothing yet, and leaves nothing behind.
    std::erase_if(plays_, [](const Playback& play) { return play.began == Time::Now(); });
    // An infinite end becomes finite here, which lets IsOver come true; the min leaves a play
    // whose births have already ended as it was.
    for (Playback& play : plays_) play.emitsFor = std::min(play.emitsFor, Time::Now() - play.began);
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(plays_, [this](const Playback& play) { return !IsOver(play); });
}

void ParticleSystem::Evaluate(std::vector<Particle>& particles) const {
    const Transform present = Place();
    for (const Playback& play : plays_) {
        const double now = Time::Now() - play.began;
        RandomStream layerSeeds{play.seed};
        for (const ParticleSettings& layer : layers) {
            // One draw per layer, in list order, gives each its own seed; the low 32 bits stay
            // free for the birth's number.
            const std::uint64_t seed = std::uint64_t{layerSeeds.Next()} << 32;
            const auto add = [&](std::int64_t number, double time, float turn) {
                const Transform emitter = layer.worldSpace ? PlaceAt(play, time, present) : present;
                const auto particle = ParticleAt(layer, {seed + number, turn, emitter}, float(now - time));
                if (particle) particles.push_back(*particle);
            };
            // Births older than the longest lifetime must be dead; ParticleAt weeds out those that
            // drew a shorter one.
            ForEachBirth(layer, now - layer.lifetime.max, std::min(now, play.emitsFor), add);
        }
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    if (plays_.empty()) return bounds;
    float reach = 0;
    for (const ParticleSettings& layer : layers) reach = std::max(reach, ReachOf(layer));
    const auto include = [&](const Transform& place) {
        bounds.Include(place.position - reach * place.scale.x);
        bounds.Include(place.position + reach * place.scale.x);
    };
    include(Place());
    for (const Playback& play : plays_) {
        // Births between two footprints are placed on the line between them, which a box around
        // both holds too.
        for (const Footprint& footprint : play.trail) include(footprint.place);
    }
    return bounds;
}

void ParticleSystem::ForEach(const std::function<void(const ParticleSystem&)>& visit) {
    systems.ForEach(visit);
}

void ParticleSystem::OnEnable() {
    systems.Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
    systems.Remove(*this);
}

void ParticleSystem::LateUpdate() {
    // Without this, a system that has not played yet would count as done below and could be
    // destroyed.
    if (plays_.empty()) return;
    std::erase_if(plays_, [this](const Playback& play) { return IsOver(play); });
    if (plays_.empty() && destroyWhenDone) Destroy(Owner());
    if (std::ranges::none_of(layers, &ParticleSettings::worldSpace)) return;
    for (Playback& play : plays_) LeaveFootprint(play);
}

Transform ParticleSystem::Place() const {
    return {Owner().Position(), Owner().Rotation(), Owner().LocalScale()};
}

float ParticleSystem::LongestLife() const {
    float longest = 0;
    for (const ParticleSettings& layer : layers) longest = std::max(longest, layer.lifetime.max);
    return longest;
}

bool ParticleSystem::IsOver(const Playback& play) const {
    return Time::Now() - play.began >= play.emitsFor + LongestLife();
}

// Marks stop with the first one at or past the end of births. Old ones go only while the second is
// also older than the longest life: with a life of 1 at time 5, marks at 3.9, 3.98 and 4.04 lose
// just the first, as 3.98 is still needed for a birth at 4.
void ParticleSystem::LeaveFootprint(Playback& play) const {
    const double now = Time::Now() - play.began;
    std::vector<Footprint>& trail = play.trail;
    if (!trail.empty() && (trail.back().time >= play.emitsFor || now - trail.back().time < kFootprintSeconds))
        return;
    trail.push_back({now, Place()});
    while (trail.size() > 1 && trail[1].time < now - LongestLife()) trail.erase(trail.begin());
}

Transform ParticleSystem::PlaceAt(const Playback& play, double time, const Transform& present) {
    const auto next = std::ranges::lower_bound(play.trail, time, {}, &Footprint::time);
    if (next == play.trail.begin()) return play.trail.empty() ? present : next->place;
    const Footprint& before = next[-1];
    const Footprint after = next == play.trail.end() ? Footprint{Time::Now() - play.began, present} : *next;
    // Only the position is interpolated; rotation and scale stay those of the earlier mark. Marks
    // at 0.06 and 0.12 put a birth at 0.09 halfway.
    Transform place = before.place;
    place.position =
        Lerp(place.position, after.place.position, float((time - before.time) / (after.time - before.time)));
    return place;
}

}  // namespace brawn
