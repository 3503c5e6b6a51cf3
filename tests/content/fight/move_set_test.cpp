/*
 * Holds the fighters' move data against the animation clips it describes. Moves and their hits
 * come from FighterMoves, while At samples a bone of the named clip at a frame and scales it to
 * world units, so reach, timing and end poses can be compared with the numbers in the data. Frames
 * are counted at 60 a second throughout.
 */
#include "content/fight/move_set.h"

#include <map>

#include "engine/assets/assets.h"
#include "support/clip_probe.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

constexpr float kScale = 4;
constexpr float kUsualDistance = 4.6f;

class FighterMoveSet : public EngineTest {
protected:
    // The clip's name alone decides which of the two files is searched, so a clip named
    // "Finisher..." has to be in the finishers' file.
    const Model& FileOf(std::string_view clip) const {
        return clip.starts_with("Finisher") ? *finishers : *basics;
    }

    const Clip& Find(std::string_view name) const {
        const auto& clips = FileOf(name).clips;
        // For an unknown name the index equals the size, and `at` throws instead of reading past
        // the end.
        return clips.at(std::ranges::find(clips, name, &Clip::name) - clips.begin());
    }

    /// In world units, from the fighter's feet.
    Vec3 At(std::string_view clip, const char* bone, int frame, Vec3 offset = Vec3{0}) const {
        // The offset is in the bone's space and is scaled with the rest, so 0.18 there comes to
        // 0.72 in the world.
        return Vec3{BoneAt(FileOf(clip), Find(clip), bone, float(frame) / 60) * Vec4{offset, 1}} * kScale;
    }

    // Where the striking hand or foot is on the hit's first active frame. A body part that is not
    // in the map makes `at` throw.
    Vec3 Striker(const MoveInfo& move, const Hit& hit) const {
        const std::map<BodyPart, const char*> bones{{BodyPart::leftHand, "LeftFingers"},
                                                    {BodyPart::rightHand, "RightFingers"},
                                                    {BodyPart::leftFoot, "LeftToes"},
                                                    {BodyPart::rightFoot, "RightToes"}};
        return At(move.moveName, bones.at(hit.bodyPart), hit.activeFramesBegin);
    }

    MoveSet set = FighterMoves();
    std::shared_ptr<const Model> basics = Assets::Load<Model>("models/clips/fight.glb");
    std::shared_ptr<const Model> finishers = Assets::Load<Model>("models/clips/finishers.glb");
};

TEST_F(FighterMoveSet, EveryBlowIsOnTheVictimAtItsActiveFrame) {
    // From the middle of the head or the trunk: the skin, and half a fist.
    constexpr float kTouching = 1.3f;
    for (const MoveInfo& move : set.moves) {
        // A move that names a victim state is a finisher: its victim plays that clip in step with
        // the attacker, and the move sets the distance itself.
        const bool finisher = !move.victimState.empty();
        const std::string victim = finisher ? move.victimState : "idle";
        const float distance = finisher ? float(move.finisherDistance) : kUsualDistance;
        for (const Hit& hit : move.hits) {
            SCOPED_TRACE(fmt::format("{}, frame {}", move.moveName, hit.activeFramesBegin));
            const Vec3 blow = Striker(move, hit);
            // The two face each other, so the victim's space is the attacker's turned half round.
            // At distance 4.6 a blow at (0.2, 5, 3.5) becomes (-0.2, 5, 1.1).
            const Vec3 seenByVictim{-blow.x, blow.y, distance - blow.z};
            const auto from = [&](const char* bone, Vec3 offset = Vec3{0}) {
                return glm::distance(seenByVictim, At(victim, bone, hit.activeFramesBegin, offset));
            };
            EXPECT_LT(std::min({from("Head", kUp * 0.18f), from("Chest"), from("Spine")}), kTouching);
            if (finisher) continue;
            EXPECT_GT(blow.y, float(hit.bottom));
            EXPECT_LT(blow.y, float(hit.top));
        }
    }
}

TEST_F(FighterMoveSet, MovesLastAsLongAsTheirClips) {
    for (const MoveInfo& move : set.moves) {
        // A clip of 0.5 seconds needs 30 total frames.
        EXPECT_NEAR(Find(move.moveName).duration * 60, move.totalFrames, 0.01f) << move.moveName;
    }
}

TEST_F(FighterMoveSet, AFinisherKillsWithItsLastHitAndLeavesTheVictimDownAndTheWinnerHome) {
    for (const char* name : kFinishers) {
        SCOPED_TRACE(name);
        const MoveInfo& move = *set.Find(name);
        // Compares addresses to find the last hit, so three hits must read true, true, false.
        for (const Hit& hit : move.hits) EXPECT_EQ(hit.doesntKill, &hit != &move.hits.back());
        EXPECT_FLOAT_EQ(Find(move.victimState).duration, Find(name).duration);
        EXPECT_LT(At(move.victimState, "Head", move.totalFrames).y, 1);
        // The hips end where "Outro" begins, so that clip can follow without a jump.
        EXPECT_LT(glm::distance(At(name, "Hips", move.totalFrames), At("Outro", "Hips", 0)), 0.05f);
    }
}

}  // namespace
}  // namespace brawn
