#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

namespace brawn {

/// One particle at one moment, in the world.
struct Particle {
    const ParticleSettings* layer;
    Vec3 position;
    Vec3 velocity;
    /// The width is negative while a fluttering particle shows its back.
    Vec2 size;
    /// In degrees.
    float angle;
    Color color;
};

/// An effect of one or more layers, drawn in their order, on scaled time. Nothing is simulated: a particle is
/// a formula of its age, worked out only when it is drawn, and takes nothing from the game's random source.
/// Disabling the system or its object removes its particles.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(std::vector<ParticleSettings> effect) : layers(std::move(effect)) {}
    explicit ParticleSystem(ParticleSettings only) : layers{std::move(only)} {}

    std::vector<ParticleSettings> layers;
    /// Plays each time it is enabled.
    bool playOnAwake = true;
    /// Destroys the object once it has played and its last particle is gone.
    bool destroyWhenDone = false;

    /// Starts again, over what is left of earlier plays. A loop that is running just carries on.
    void Play();
    /// No more are born; those alive live out their time.
    void Stop();
    /// Stops, and removes every particle.
    void Clear() { plays_.clear(); }
    /// Until the last particle can have died.
    bool IsPlaying() const;

    /// Appends the particles alive now.
    void Evaluate(std::vector<Particle>& particles) const;
    /// A box that holds all of them; empty when not playing.
    Bounds WorldBounds() const;
    /// The enabled systems.
    static void ForEach(const std::function<void(const ParticleSystem&)>& visit);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Where the object stood, `time` seconds into a play.
    struct Footprint {
        double time;
        Transform place;
    };
    struct Playback {
        std::uint64_t seed;
        double began;
        /// Seconds after `began` at which births end; infinite for a loop until it is stopped.
        double emitsFor;
        /// Only for layers in world space.
        std::vector<Footprint> trail;
    };

    Transform Place() const;
    float LongestLife() const;
    bool IsOver(const Playback& play) const;
    void LeaveFootprint(Playback& play) const;
    static Transform PlaceAt(const Playback& play, double time, const Transform& present);

    std::vector<Playback> plays_;
};

}  // namespace brawn
