/*
 * Checks particle systems by asking for the particles alive at the present moment and comparing
 * their number, position and speed with hand-worked values. Systems are created from settings,
 * time is run forward, and the particles are then evaluated into a fresh list. The last test does
 * the same for the stock effects, checking bounds and sprite size instead.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/bitmap.h"
#include "framework/effects/effects.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ParticleTest = EngineTest;

std::vector<Particle> Alive(const ParticleSystem& system) {
    std::vector<Particle> particles;
    system.Evaluate(particles);
    return particles;
}

ParticleSystem& Make(const ParticleSettings& settings) {
    return CreateObject("effect").Add<ParticleSystem>(settings);
}

TEST_F(ParticleTest, BirthsFollowTheBurstTheRateTheDelayAndTheLoop) {
    const struct {
        ParticleSettings settings;
        float seconds;
        std::size_t alive;
    } cases[] = {
        {{.burst = 5}, 0, 5},
        {{.burst = 5}, 1.05f, 0},
        {{.burst = 5, .lifetime = 3}, 2.5f, 5},
        {{.delay = 0.5f, .burst = 5}, 0.4f, 0},
        {{.delay = 0.5f, .burst = 5}, 1.4f, 5},
        {{.rate = 10}, 0.55f, 6},
        {{.rate = 10}, 1.55f, 5},
        {{.loop = true, .rate = 10}, 100.05f, 10},
        {{.duration = 0.5f, .loop = true, .burst = 3}, 100.25f, 6},
    };
    // In the last case a burst of 3 comes every half second and lives for one. At 100.25 the
    // bursts from 99.5 and 100 are alive and the one from 99 is gone, which leaves 6.
    for (const auto& [settings, seconds, alive] : cases) {
        const ParticleSystem& system = Make(settings);
        RunFor(seconds);
        EXPECT_EQ(Alive(system).size(), alive) << "at " << seconds;
    }
}

TEST_F(ParticleTest, FlightAgreesWithSteppingGravityAndDrag) {
    for (const float drag : {0.0f, 3.0f}) {
        const ParticleSystem& system = Make({.burst = 1, .speed = 20, .gravity = 30, .drag = drag});
        // The start velocity is read from the system itself, so the check holds whichever way the
        // particle is sent off.
        Vec3 position{0}, velocity = Alive(system)[0].velocity;
        // 5000 steps of 0.0001 seconds make the same half second that the system runs below. The
        // steps are small enough for their own error to stay well under the tolerance of 0.02.
        for (int step = 0; step < 5000; ++step) {
            velocity += (-kUp * 30.0f - velocity * drag) * 1e-4f;
            position += velocity * 1e-4f;
        }
        RunFor(0.5f);
        EXPECT_THAT(Alive(system)[0].position, IsNear(position, 0.02f));
        EXPECT_THAT(Alive(system)[0].velocity, IsNear(velocity, 0.02f));
    }
}

TEST_F(ParticleTest, OnlyWorldSpaceParticlesAreLeftBehind) {
    for (const bool worldSpace : {false, true}) {
        ParticleSystem& system = Make({.loop = true, .rate = 2, .lifetime = 2, .worldSpace = worldSpace});
        RunFor(0.25f);
        // Moved between the births at 0 and 0.5 seconds. In world space the first particle stays
        // at 0 and the second is born at 10; otherwise both ride along to 10.
        system.Owner().SetPosition({10, 0, 0});
        RunFor(0.5f);
        EXPECT_EQ(Alive(system).at(0).position.x, worldSpace ? 0 : 10);
        EXPECT_EQ(Alive(system).at(1).position.x, 10);
    }
}

TEST_F(ParticleTest, AStoppedLoopDrainsOnScaledTimeAndThenTakesItsObjectAway) {
    const Ref<ParticleSystem> system = Make({.loop = true, .rate = 10});
    system->destroyWhenDone = true;
    RunFor(2.05f);
    // Playing a running system must not restart it, or the particles born so far would be lost.
    system->Play();
    system->Stop();
    Time::SetScale(0);
    RunFor(3);
    Time::SetScale(1);
    RunFor(0.5f);
    // Those born from about 1.6 to 2.0 are still within their one second of life; time at scale 0
    // aged none of them.
    EXPECT_EQ(Alive(*system).size(), 5u);
    EXPECT_TRUE(system->IsPlaying());
    RunFor(0.6f);
    // The last particle has died, so the object is destroyed and the reference turns false.
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, StockEffectsShowSomethingInsideTheirBoundsWithSpritesThatFitTheAtlas) {
    using namespace effects;
    for (const auto make :
         {HitSpark, DustPuff, Confetti, CoinBurst, Sweat, Aura, Sparkle, StunStars, Hearts, Fire}) {
        SCOPED_TRACE(make().name);
        const ParticleSystem& system = *Instantiate(make()).SetLocalScale(2).Get<ParticleSystem>();
        for (const ParticleSettings& layer : system.layers) EXPECT_EQ(Bitmap::Load(layer.sprite).width, 128);
        EXPECT_FALSE(Alive(system).empty());
        for (int i = 0; i < 30; ++i) {
            RunFor(0.1f);
            const Bounds bounds = system.WorldBounds();
            // Clamping leaves a point unchanged only if it is inside the box or on its faces. The
            // doubled scale shows whether the bounds grow with the object.
            for (const Particle& particle : Alive(system))
                ASSERT_EQ(glm::clamp(particle.position, bounds.min, bounds.max), particle.position);
        }
    }
}

}  // namespace
}  // namespace brawn
