/*
 * Samples the baked basic clips at 240 steps a second and checks them for sliding feet, sudden
 * turns and loops that do not close. Both tests keep the worst value over a whole clip and compare
 * it once, so a failure names the clip and bone but not the time.
 */
#include "engine/assets/assets.h"
#include "support/clip_probe.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

// Finer than the clips are baked, to catch what happens between keys.
constexpr float kSampleSeconds = 1 / 240.0f;

class BasicClips : public EngineTest {
protected:
    // For an unknown name the index equals the size, so at() throws instead of reading past the
    // end.
    const Clip& Find(std::string_view name) const {
        return model->clips.at(std::ranges::find(model->clips, name, &Clip::name) - model->clips.begin());
    }

    std::shared_ptr<const Model> model = Assets::Load<Model>("models/clips/basic.glb");
};

TEST_F(BasicClips, PlantedFeetKeepPaceWithTheGround) {
    constexpr float kPlantedBallHeight = 0.03f;
    const struct {
        const char* clip;
        float groundSpeed;
        float leastPlantedShare;
    } cases[] = {{"Idle", 0, 0.99f}, {"Punch", 0, 0.99f}, {"Flex", 0, 0.99f},
                 {"Cheer", 0, 0.3f}, {"Run", 4, 0.22f},   {"Walk", 1.2f, 0.45f}};
    for (const auto& [name, groundSpeed, leastPlantedShare] : cases) {
        const Clip& clip = Find(name);
        for (const char* ball : {"LeftToes", "RightToes"}) {
            std::optional<Vec3> footprint;
            float planted = 0, slide = 0, lowest = INFINITY;
            for (float time = 0; time < clip.duration; time += kSampleSeconds) {
                // The clips run in place, so the ground's travel is added: at 1.2 a planted foot
                // of Walk gets 0.6 after half a second, which should cancel its backward slide.
                const Vec3 onGround =
                    Vec3{BoneAt(*model, clip, ball, time)[3]} + kForward * groundSpeed * time;
                lowest = std::min(lowest, onGround.y);
                // Above 0.032 the ball counts as lifted. Dropping the footprint lets the next
                // contact measure its slide from a new spot.
                if (onGround.y > kPlantedBallHeight + 0.002f) {
                    footprint.reset();
                    continue;
                }
                if (!footprint) footprint = onGround;
                slide = std::max(slide, glm::distance(onGround, *footprint));
                planted += kSampleSeconds / clip.duration;
            }
            SCOPED_TRACE(fmt::format("{}, {}", name, ball));
            EXPECT_LT(slide, 0.008f);
            EXPECT_GT(planted, leastPlantedShare);
            EXPECT_GT(lowest, kPlantedBallHeight - 0.006f);
        }
    }
}

TEST_F(BasicClips, NoBoneFlipsAndLoopsClose) {
    const auto degrees = [](Quat a, Quat b) {
        // The dot product is the cosine of half the angle, so 0.5 means 120 degrees. abs treats q
        // and -q as the same rotation, and min keeps rounding above 1 from making acos return NaN.
        return 2 * glm::degrees(std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
    };
    for (const Clip& clip : model->clips) {
        for (const Clip::Track& track : clip.tracks) {
            const auto at = [&](float time) { return Sample(track, time, {}).rotation; };
            float fastest = 0;
            for (float time = 0; time < clip.duration; time += kSampleSeconds) {
                fastest = std::max(fastest, degrees(at(time), at(time + kSampleSeconds)));
            }
            SCOPED_TRACE(clip.name + ", " + track.node);
            EXPECT_LT(fastest, 15);
            EXPECT_LT(clip.loop ? degrees(at(0), at(clip.duration)) : 0, 1.5f);
        }
    }
}

}  // namespace
}  // namespace brawn
