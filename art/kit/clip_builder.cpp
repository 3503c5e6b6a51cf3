/*
 * Turns a chain of timed steps into an animation clip of about 60 frames a second. Each step is a
 * function of a phase from 0 to 1, and a step made from a target pose sets out from where the one
 * before it ended. Build samples the steps, lets the head and free hands drag behind the body,
 * adds tremble and breath, solves each frame and makes tracks of the results. Breath,
 * follow-through, root motion and mirroring apply to the whole clip and may be set at any point
 * before Build, but Tremble marks the latest step and Event the time reached so far.
 */
#include "art/kit/clip_builder.h"

#include <fmt/core.h>

#include <stdexcept>

#include "art/kit/clip_keys.h"
#include "art/kit/pose_solver.h"

namespace brawn::art {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kLargestMiss = 0.03f;
constexpr float kTremblesPerSecond = 11;
constexpr float kTrembleFade = 0.08f;
constexpr float kLongestTrail = 0.08f;

void AddBreath(Pose& pose, float breath) {
    pose.torso.bend -= 2.2f * breath;
    pose.head.bend += 1.4f * breath * (1 - pose.focus);
    for (Arm* arm : {&pose.leftArm, &pose.rightArm}) {
        arm->shrug += 3 * breath;
        // An anchored hand has to stay where it is held, so only a free one rises with the breath.
        if (arm->anchor == Anchor::Free) arm->hand += Vec3{0.008f, 0.01f, 0} * breath;
    }
}

void AddTremble(Pose& pose, float time, float strength) {
    // Each part shakes at its own rate, from 8.8 to 13.2 times a second, so that the body does not
    // rock as one piece.
    const auto shake = [&](float rate) { return strength * Wave(time * kTremblesPerSecond * rate); };
    pose.hips.x += 0.004f * shake(0.8f);
    pose.torso.lean += 0.7f * shake(1);
    pose.head.twist += 1.5f * shake(1.2f);
    pose.leftLeg.kneeOut += 2.5f * shake(0.9f);
    pose.rightLeg.kneeOut += 2.5f * shake(1.1f);
    for (Arm* arm : {&pose.leftArm, &pose.rightArm}) {
        if (arm->anchor == Anchor::Free) arm->hand.x += 0.006f * shake(1.15f);
    }
}

/// Leaves the right hand part of the way back to where the body had it a moment ago.
void TrailRightHand(Pose& pose, const Pose& earlier, float weight) {
    Vec3& hand = pose.rightArm.hand;
    // `hand` is kept in the chest's space. Carrying the present hand by the earlier chest leaves
    // out the arm's own movement, so only what the body did makes the hand trail.
    const Vec4 before = ChestSpace(earlier).Matrix() * Vec4{hand, 1};
    const Vec3 trail = Vec3{glm::inverse(ChestSpace(pose).Matrix()) * before} - hand;
    // A soft limit: at full weight a trail of 0.08 is cut to 0.04, and even a huge one stays under
    // kLongestTrail.
    hand += trail * weight / (1 + glm::length(trail) / kLongestTrail);
}

void TrailHead(Pose& pose, const Pose& earlier, float weight) {
    for (float Turn::*angle : {&Turn::bend, &Turn::twist, &Turn::lean}) {
        const float turned =
            pose.pelvis.*angle + pose.torso.*angle - earlier.pelvis.*angle - earlier.torso.*angle;
        // The head gives back part of what pelvis and torso turned together. A twist of 40 counts
        // as 15, and at a focus of 0.5 and full weight the head lags by 7.5.
        pose.head.*angle -= std::clamp(turned, -15.0f, 15.0f) * weight * (1 - pose.focus);
    }
}

}  // namespace

ClipBuilder::ClipBuilder(std::string name, const Pose& start)
    : clip_{.name = std::move(name)}, first_(start), last_(start) {}

ClipBuilder ClipBuilder::Cycle(std::string name, float seconds, Motion motion) {
    // Nothing here closes the loop, so `motion` has to give matching poses at 0 and 1.
    ClipBuilder builder{std::move(name), motion(0)};
    builder.clip_.loop = true;
    return builder.Play(seconds, std::move(motion));
}

ClipBuilder& ClipBuilder::To(const Pose& pose, float seconds, Ease ease) {
    return Play(seconds,
                [from = last_, pose, ease](float phase) { return Blend(from, pose, Eased(ease, phase)); });
}

ClipBuilder& ClipBuilder::Hold(float seconds) {
    return Play(seconds, [pose = last_](float) { return pose; });
}

ClipBuilder& ClipBuilder::Play(float seconds, Motion motion) {
    if (seconds <= 0) throw std::runtime_error(clip_.name + " has a step that takes no time");
    // Has to come before `motion` is moved from. To and Hold copy `last_` into their motions for
    // the same reason that it is set here: it changes with every step.
    last_ = motion(1);
    steps_.push_back({clip_.duration, seconds, std::move(motion)});
    clip_.duration += seconds;
    return *this;
}

ClipBuilder& ClipBuilder::Loop(float seconds, Ease ease) {
    clip_.loop = true;
    return To(first_, seconds, ease);
}

ClipBuilder& ClipBuilder::Event(std::string name, float value) {
    return EventAt(clip_.duration, std::move(name), value);
}

ClipBuilder& ClipBuilder::EventAt(float seconds, std::string name, float value) {
    // Keeps events sorted by time, with those at the same time in the order they were added.
    const auto later = std::ranges::upper_bound(clip_.events, seconds, {}, &Clip::Event::time);
    clip_.events.insert(later, {seconds, std::move(name), value});
    return *this;
}

ClipBuilder& ClipBuilder::Tremble(float strength) {
    if (steps_.empty()) throw std::runtime_error(clip_.name + " trembles before its first step");
    steps_.back().tremble = strength;
    return *this;
}

ClipBuilder& ClipBuilder::Breathe(int breaths, float depth) {
    breaths_ = breaths;
    breathDepth_ = depth;
    return *this;
}

ClipBuilder& ClipBuilder::FollowThrough(float seconds) {
    followThrough_ = seconds;
    return *this;
}

ClipBuilder& ClipBuilder::RootMotion() {
    rootMotion_ = true;
    return *this;
}

ClipBuilder& ClipBuilder::Mirror() {
    mirror_ = !mirror_;
    return *this;
}

const ClipBuilder::Step& ClipBuilder::StepAt(float time) const {
    // The last step that has started, so a time on a boundary belongs to the later step. Needs at
    // least one step and a time of 0 or more, since the first step starts at 0.
    return *std::prev(std::ranges::upper_bound(steps_, time, {}, &Step::start));
}

Pose ClipBuilder::Keyed(float time) const {
    // Looking back from the start gives negative times. In a loop of 2 s, -0.1 means 1.9; a clip
    // that ends waits on its first pose instead.
    if (time < 0) time = clip_.loop ? std::max(time + clip_.duration, 0.0f) : 0;
    const Step& step = StepAt(time);
    return step.motion(Clamp01((time - step.start) / step.seconds));
}

Pose ClipBuilder::Layered(float time, Pose pose) const {
    const Step& step = StepAt(time);
    // Tremble fades near both ends of its step, so that it does not start or stop with a jerk:
    // 0.02 s from an edge it has a quarter of its strength.
    const float fromStepEdge = std::min(time - step.start, step.start + step.seconds - time);
    AddTremble(pose, time, step.tremble * InverseLerp(0, kTrembleFade, fromStepEdge));
    // A whole number of breaths brings the wave back to zero at the end, which keeps a loop
    // seamless.
    AddBreath(pose, breathDepth_ * Wave(float(breaths_) * time / clip_.duration));
    return pose;
}

Clip ClipBuilder::Build() const {
    if (steps_.empty()) throw std::runtime_error(clip_.name + " has no steps");
    const int lastFrame = std::max(1, int(std::lround(clip_.duration * kFramesPerSecond)));
    std::vector<float> times;
    std::vector<Pose> poses;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        // Frames are spread so that the last falls on the very end: 0.51 s gets 31 intervals of
        // 0.01645 s rather than a cut at a sixtieth.
        times.push_back(clip_.duration * (float(frame) / float(lastFrame)));
        poses.push_back(Keyed(times.back()));
    }
    // A hand that takes hold of something never trails, or it would jump as it did so.
    const auto staysFree = [&](Arm Pose::*arm) {
        return std::ranges::all_of(poses,
                                   [&](const Pose& pose) { return (pose.*arm).anchor == Anchor::Free; });
    };
    const bool leftTrails = staysFree(&Pose::leftArm);
    const bool rightTrails = staysFree(&Pose::rightArm);

    std::vector<SolvedPose> frames;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        const float time = times[frame];
        Pose pose = poses[frame];
        const Pose earlier = Keyed(time - followThrough_);
        // A clip that ends must end on its last pose.
        const float weight = clip_.loop ? 1 : InverseLerp(0, 3 * followThrough_, clip_.duration - time);
        TrailHead(pose, earlier, weight);
        if (rightTrails) TrailRightHand(pose, earlier, weight);
        // The left hand is trailed by mirroring both poses and treating it as a right one; the
        // pose is mirrored back before breath and tremble go on.
        pose = Mirrored(pose);
        if (leftTrails) TrailRightHand(pose, Mirrored(earlier), weight);
        pose = Layered(time, Mirrored(pose));

        const SolvedPose& solved = frames.emplace_back(Solve(mirror_ ? Mirrored(pose) : pose));
        // A hold or footing missed by more than kLargestMiss stops the build, and the message
        // gives the worse of the two.
        if (const float miss = std::max(solved.handMiss, solved.footMiss); miss > kLargestMiss) {
            throw std::runtime_error(fmt::format("{} at {:.2f} s: a {} is {:.2f} out of reach", clip_.name,
                                                 time, miss == solved.handMiss ? "held hand" : "planted foot",
                                                 miss));
        }
    }
    Clip clip = clip_;
    clip.tracks = KeyTracks(times, frames, rootMotion_);
    return clip;
}

Model ClipSet(std::vector<Clip> clips) {
    for (const Clip& clip : clips) {
        if (std::ranges::count(clips, clip.name, &Clip::name) > 1) {
            throw std::runtime_error("two clips are called " + clip.name);
        }
    }
    Model model = SkeletonModel();
    model.clips = std::move(clips);
    return model;
}

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

float Curve(float phase, std::initializer_list<Vec2> points) {
    const int count = int(points.size());
    const auto point = [&](int index) {
        // Division that rounds down, for indices from -2 laps up. With 4 points, -1 gives lap -1,
        // the last point moved one cycle back, and 4 gives lap 1, the first point moved one on.
        const int lap = (index + 2 * count) / count - 2;
        return points.begin()[index - lap * count] + Vec2{lap, 0};
    };
    const auto slope = [&](int index) {
        const Vec2 in = point(index) - point(index - 1);
        const Vec2 out = point(index + 1) - point(index);
        // The harmonic mean of the slopes on either side, so 1 and 3 give 1.5. At a peak, a dip or
        // a level stretch it is 0, which keeps the curve from overshooting its points and avoids
        // dividing by zero.
        return in.y * out.y <= 0 ? 0 : 2 / (in.x / in.y + out.x / out.y);
    };
    phase -= std::floor(phase);
    // Starts at -1 because a phase before the first point lies on the stretch from the last one of
    // the cycle before. The points must have rising x within one cycle.
    int index = -1;
    while (point(index + 1).x <= phase) ++index;
    const Vec2 from = point(index);
    const Vec2 step = point(index + 1) - from;
    const float t = (phase - from.x) / step.x;
    // The second term vanishes at both ends of the stretch, so the slopes shape the curve while it
    // still passes through each point.
    return from.y + step.y * t * t * (3 - 2 * t) +
           step.x * t * (1 - t) * (slope(index) * (1 - t) - slope(index + 1) * t);
}

}  // namespace brawn::art
