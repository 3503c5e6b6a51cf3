#pragma once

// Makes clips out of poses (pose.h). Poses are blended as they are written and every frame is solved afresh,
// so feet stay planted and hands stay on their bar in between as well.
//
//     Clip Shove() {
//         Pose coil = Guard();
//         coil.hips += Vec3{0, -0.08f, -0.08f};
//         Pose push = Guard();
//         push.hips.z = 0.15f;
//         push.SetArms({.hand = {0.25f, 1.3f, 0.62f}, .palm = kForward, .fingers = kUp, .curl = kOpen});
//         return ClipBuilder{"Shove", Guard()}
//             .To(coil, 0.25f).Tremble()
//             .To(push, 0.12f, Ease::OutBack).Event("Hit").Hold(0.15f)
//             .To(Guard(), 0.35f).Build();
//     }
//     const Recipe kSumo{"models/clips/sumo.glb", [] { return ClipSet({Shove(), Stomp()}); }};
//
// What looks alive: move the hips in every pose; wind up the opposite way for 0.2 s; strike in 0.1 s with
// InQuad into a contact or OutBack into the air; hold; come home slowly. A hand travels in a straight line
// between two `Anchor::Stage` poses (a jab) and in an arc otherwise (a slap). An arc of over 120 degrees
// needs a pose in the middle. For a cycle use `Cycle` with `Wave` and `Curve`, and let each part run a little
// later than the one that drives it.
//
// To see one:  build/modelview models/characters/fighter.glb --clips models/clips/sumo.glb --clip Shove
//              --frames 10 --yaw 20,90 --weight 0,140

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/kit/pose.h"
#include "engine/assets/model.h"
#include "engine/core/ease.h"

namespace brawn::art {

class ClipBuilder {
public:
    /// The pose at a phase that runs from 0 to 1.
    using Motion = std::function<Pose(float phase)>;

    ClipBuilder(std::string name, const Pose& start);
    /// A loop that is one motion.
    static ClipBuilder Cycle(std::string name, float seconds, Motion motion);

    // Each of these four adds `seconds` to the end of the clip.
    ClipBuilder& To(const Pose& pose, float seconds, Ease ease = Ease::InOutSine);
    ClipBuilder& Hold(float seconds);
    /// Plays a motion, which should begin at the pose reached so far.
    ClipBuilder& Play(float seconds, Motion motion);
    /// Returns to the first pose and makes the clip a loop.
    ClipBuilder& Loop(float seconds, Ease ease = Ease::InOutSine);

    /// An animation event at the moment reached so far.
    ClipBuilder& Event(std::string name, float value = 0);
    ClipBuilder& EventAt(float seconds, std::string name, float value = 0);
    /// Shakes with effort through the step just added.
    ClipBuilder& Tremble(float strength = 1);

    /// Breathes through the whole clip, a whole number of times. Depth 2 is panting.
    ClipBuilder& Breathe(int breaths = 1, float depth = 1);
    /// How far the head and free hands trail the body, in seconds. They trail a little unless this is 0.
    ClipBuilder& FollowThrough(float seconds);
    /// Hands the hips' travel over the ground to the Root bone, for the animator to move the character by.
    ClipBuilder& RootMotion();
    /// Swaps left and right.
    ClipBuilder& Mirror();

    /// Throws, naming the moment, if a held hand or a planted foot is out of reach.
    Clip Build() const;

private:
    struct Step {
        float start = 0;
        float seconds = 0;
        Motion motion;
        float tremble = 0;
    };

    const Step& StepAt(float time) const;
    Pose Keyed(float time) const;
    Pose Layered(float time, Pose pose) const;

    Clip clip_;
    Pose first_;
    Pose last_;
    std::vector<Step> steps_;
    int breaths_ = 0;
    float breathDepth_ = 0;
    float followThrough_ = 0.03f;
    bool rootMotion_ = false;
    bool mirror_ = false;
};

/// What a recipe returns for a file of clips. Throws if two share a name.
Model ClipSet(std::vector<Clip> clips);

/// A sine that goes round once as `phase` goes from 0 to 1.
float Wave(float phase);

/// A smooth curve through {phase, value} points, in order within 0..1, that repeats. It never overshoots
/// them.
float Curve(float phase, std::initializer_list<Vec2> points);

}  // namespace brawn::art
