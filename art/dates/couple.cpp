// The bedroom's three scenes. The pair's marks are face to face and only 0.55 apart, so each stands back from
// the mark and turns to the audience, which is on his right and on her left.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

// Seconds from the start of both "Kiss" clips to the touch of the lips. Each clip spends 0.9 on
// moves before it and holds for the remainder, so the 0.9 in either clip has to change with those
// moves.
constexpr float kKissAt = 1.4f;
/// Both stand this much farther from the audience than their marks, so that a raised hand stays in view.
constexpr float kUpstage = 0.36f;

/// Stands a pose `back` from its mark, turned by `spin` toward the audience.
Pose Placed(Pose pose, float spin, float back) {
    // The turn is added, not assigned, so a pose that is already spinning, as in the twirl, keeps
    // its own spin.
    pose.spin += spin;
    // The partners face each other, so opposite signs of x in their own frames mean the same way
    // on the stage. The sign comes from `spin`; a spin of zero would still shift the pose to one
    // side.
    return Moved(pose, {-std::copysign(kUpstage, spin), 0, -back});
}

// With the default distances the two stand 0.55 + 0.36 + 0.32 = 1.23 apart along the line between
// their marks.
Pose His(const Pose& pose, float back = 0.36f) {
    return Placed(pose, 68, back);
}

Pose Hers(const Pose& pose, float back = 0.32f) {
    return Placed(pose, -68, back);
}

/// Scratches the back of his head, and hardly dares to look.
Pose Bashful(float phase) {
    // The waves here make whole numbers of turns as `phase` goes from 0 to 1, so the idle loop
    // closes without a jump. Keep the factors whole.
    Pose pose = Stand();
    pose.hips += Vec3{0.025f * Wave(phase), -0.015f, 0};
    pose.torso.lean = -3 * Wave(phase);
    pose.head = {-4, -8 + 16 * Wave(phase), -6};
    pose.rightArm = {.hand = {0.27f, 1.66f + 0.03f * Wave(6 * phase), -0.1f}, .elbow = {1, 0.3f, 0.2f}};
    return pose;
}

/// A hand on her hip, tapping a foot.
Pose Poised(float phase) {
    Pose pose = Stand();
    pose.leftArm = HandsOnHips().leftArm;
    pose.rightArm.hand.x = 0.38f;
    pose.hips += Vec3{-0.04f + 0.012f * Wave(phase), -0.012f, 0};
    pose.pelvis.lean = 6;
    pose.torso.lean = -8;
    pose.head = {-6, 6 + 12 * Wave(phase + 0.3f), 7};
    pose.leftLeg.foot.x = 0.12f;
    // The heel runs between -16 and 0, so the toes lift and the heel stays down: four taps to each
    // idle loop.
    pose.rightLeg = {.foot = {0.2f, 0, 0.08f}, .heel = -8 - 8 * Wave(4 * phase), .toeOut = 20};
    return pose;
}

/// With the right hand, `swings` times.
Pose Waving(float phase, float swings) {
    // The body sways at half the rate of the hand, so eight swings give four sways.
    const float swing = Wave(swings * phase), sway = Wave(swings * phase / 2);
    Pose pose = HandsOnHips();
    pose.hips += Vec3{0.04f * sway, -0.025f + 0.015f * swing, 0};
    pose.torso.lean = -7 - 4 * sway;
    pose.head = {-10, 14, 9 + 4 * sway};
    // The fingers trail the hand by 0.12 of a swing, which keeps the wrist loose.
    pose.rightArm = {.hand = {0.53f + 0.15f * swing, 1.8f - 0.05f * swing, 0.16f},
                     .elbow = {1, -0.7f, 0},
                     .palm = kForward,
                     .fingers = {0.6f * Wave(swings * phase - 0.12f), 1, 0},
                     .curl = kOpen};
    return pose;
}

Pose Giggling(float phase) {
    const float shake = Wave(5 * phase);
    // Starts from a frozen Poised, so the foot doesn't tap while she shakes.
    Pose pose = Poised(0);
    pose.hips.y += 0.012f * shake - 0.02f;
    pose.torso.bend = 7 + 4 * shake;
    pose.head = {4, 22, 10};
    pose.rightArm = {
        .hand = {0.08f, 1.46f, 0.3f}, .elbow = {0.5f, -1, 0.3f}, .palm = -kForward, .curl = kOpen};
    return pose;
}

/// Twelve beats of disco: four of pointing, four of rolling the fists, and four of the funky chicken.
Pose Disco(float phase) {
    // `beat` takes two beats of music for a full wave and `bounce` takes one. Played over 5.7
    // seconds, a beat lasts 0.475.
    const float beat = Wave(6 * phase), bounce = Wave(12 * phase);
    // Once every two beats the arm shoots up in the first fifth, stays up until the half and is
    // down again by 0.7.
    const float up = Curve(glm::fract(6 * phase), {{0, 0}, {0.2f, 1}, {0.5f, 1}, {0.7f, 0}});
    Pose point = Crouch(0.08f);
    point.SetLegs({.foot = {0.24f, 0, 0}, .toeOut = 16});
    point.hips += Vec3{0.09f * beat, 0.035f * bounce, 0};
    point.pelvis = {5, 10 * beat, -10 * beat};
    point.torso = {-8, -7 * beat, 13 * beat};
    point.head = {-10 + 6 * bounce, 14, 6 * beat};
    // The two max calls split one wave between the feet, so at most one heel is raised at a time.
    point.leftLeg.heel = 28 * std::max(beat, 0.0f);
    point.rightLeg.heel = 28 * std::max(-beat, 0.0f);
    point.leftArm = {.hand = {0.36f, 0.92f, 0.08f}, .elbow = {1, 0, -0.3f}, .curl = kFist};
    point.rightArm = {.hand = Lerp(Vec3{0.14f, 1.05f, 0.42f}, Vec3{0.52f, 1.94f, 0.14f}, up),
                      .elbow = {1, -0.4f, 0},
                      .curl = kFist};

    // Both later moves are copies of `point` and keep its footwork, so the feet stay in time while
    // one move blends into the next.
    Pose roll = point;
    const auto rolling = [](float turn) {
        // The quarter turn between height and depth makes the fist travel round a loop. The left
        // fist is half a turn away from the right, so they circle each other, six times in the
        // four beats of this move.
        return Arm{.hand = {0.12f, 1.2f + 0.12f * Wave(turn), 0.44f + 0.08f * Wave(turn + 0.25f)},
                   .elbow = {1, -0.3f, 0},
                   .curl = kFist};
    };
    roll.rightArm = rolling(18 * phase);
    roll.leftArm = rolling(18 * phase + 0.5f);

    Pose hen = point;
    hen.hips.y -= 0.08f;
    hen.torso.bend = 6 + 7 * bounce;
    hen.head.bend = -14 - 12 * bounce;
    hen.leftLeg.kneeOut = hen.rightLeg.kneeOut = 8 + 24 * bounce;
    hen.SetArms({.hand = {0.3f, 1.22f, 0.27f}, .elbow = {1, 1.1f * bounce - 0.3f, -0.4f}, .curl = kFist});

    // Each change is spread over 0.04 of the phase, centred on its start: the first runs from
    // 0.313 to 0.353, about 0.23 seconds. Disco(0) is therefore pure pointing and Disco(1) pure
    // chicken, which the twirl relies on.
    const auto from = [phase](float start) { return glm::smoothstep(start - 0.02f, start + 0.02f, phase); };
    return Blend(Blend(point, roll, from(1 / 3.0f)), hen, from(2 / 3.0f));
}

/// One of the pair. She does what he does, left for right.
struct Partner {
    // Already placed, whereas `placed` expects a pose that isn't. Passing `rest` through `placed`
    // would turn and shift it twice.
    Pose rest;
    std::function<Pose(const Pose&)> placed;
};

// `delay` is taken back out of the waving time, so the wave ends at 3.6 seconds and the clip at 5
// for both partners. It must stay below 3.1.
Clip WaveScene(const Partner& partner, float delay, float swings, const char* noise) {
    // Capturing by value copies the whole Partner into the function, so it doesn't depend on the
    // caller's object.
    const auto wave = [=](float phase) { return partner.placed(Waving(phase, swings)); };
    ClipBuilder clip{"Wave", partner.rest};
    clip.Hold(delay).To(partner.placed(Crouch(0.25f)), 0.25f).Event("Cheer");
    if (noise) clip.Event(noise);
    // Moving to wave(0) first lets Play begin on the pose already reached. The other scenes enter
    // their played parts the same way.
    clip.To(wave(0), 0.25f, Ease::OutBack).Play(3.1f - delay, wave);
    clip.To(partner.placed(Crouch(0.3f)), 0.25f).To(partner.placed(DoubleBiceps()), 0.25f, Ease::OutBack);
    return clip.Hold(0.9f).Tremble().Build();
}

Clip DanceScene(const Partner& partner, const char* noise) {
    const auto dance = [=](float phase) { return partner.placed(Disco(phase)); };
    const auto twirl = [=](float phase) {
        // Starts on the dance's last pose and is fully in Victory after a third of the twirl.
        Pose pose = Blend(Disco(1), Victory(), std::min(3 * phase, 1.0f));
        pose.spin = 360 * Eased(Ease::InOutSine, phase);
        // A parabola that is zero at both ends and peaks at 1.3 * 0.25 = 0.325 halfway, so the hop
        // leaves and meets the floor cleanly.
        return partner.placed(Moved(pose, kUp * (1.3f * phase * (1 - phase))));
    };
    Pose finish = Disco(0.05f);
    finish.hips.y -= 0.1f;
    // The twirl ends at 360 degrees. Leaving this at 0 would make the last move unwind a whole
    // turn.
    finish.spin = 360;
    ClipBuilder clip{"Dance", partner.rest};
    clip.To(dance(0), 0.3f).Event("Cheer").Play(5.7f, dance).Play(0.7f, twirl);
    if (noise) clip.Event(noise);
    return clip.To(partner.placed(finish), 0.2f, Ease::OutBack).Hold(1.1f).Tremble(0.6f).Build();
}

/// He offers a cheek, goes stiff as a board, reels, and falls like a tree.
Clip Kissed() {
    Pose offer = Stand();
    offer.hips.y = -0.08f;
    offer.torso = {0, 0, -9};
    offer.head = {-4, 22, -12};
    offer.SetArms({.hand = {0.36f, 0.82f, -0.2f}, .elbow = {1, 0, -1}});
    Pose jolt = Stand();
    jolt.head.bend = -12;
    jolt.SetArms({.hand = {0.48f, 0.8f, -0.1f}, .palm = kForward, .curl = kOpen, .shrug = 12});
    // Returns a pose that is already placed, so it goes to the clip directly, without another His.
    const auto reel = [](float phase) {
        Pose pose = Crouch(0.15f);
        pose.hips.x += 0.05f * Wave(1.5f * phase);
        // The bend is a quarter wave ahead of the lean, so the trunk circles instead of rocking
        // along one line; the head follows slightly late.
        pose.torso = {-6 + 9 * Wave(1.5f * phase + 0.25f), 0, 11 * Wave(1.5f * phase)};
        pose.head = {-8, 10, 16 * Wave(1.5f * phase - 0.12f)};
        pose.focus = 0;
        pose.SetArms(
            {.hand = {0.12f, 1.24f, 0.34f}, .elbow = {1, -0.6f, 0}, .palm = -kForward, .curl = kOpen});
        return His(pose, 0.26f);
    };
    // He lands farther back still, where there is room for the whole of him.
    const auto floored = [](const Pose& pose) { return Moved(Placed(pose, 58, 0.36f), {-0.12f, 0, 0}); };
    Pose flat = LieOnBack();
    flat.head.bend = 16;
    Pose bounce = Moved(flat, {0, 0.08f, 0});
    bounce.SetLegs({.foot = {0.3f, 0.66f, 0.45f}, .heel = -90});
    Pose content = flat;
    content.head.bend = 34;
    content.rightArm = {.hand = {0.34f, 1.3f, 0.62f}, .curl = kFist};

    ClipBuilder clip{"Kiss", His(Bashful(0))};
    // He keeps the cheek out for 0.3 seconds after the kiss, and jumps at 1.7, just as she is
    // about to draw back at 1.75.
    clip.Hold(0.3f).To(His(offer, 0.11f), 0.6f).Hold(kKissAt - 0.9f + 0.3f).Event("Cheer");
    clip.To(His(Moved(jolt, kUp * 0.3f), 0.24f), 0.16f, Ease::OutCubic).Hold(0.25f).Tremble(3);
    clip.To(reel(0), 0.2f, Ease::InQuad).Play(1.0f, reel).Event("Swoon").To(His(jolt, 0.28f), 0.2f);
    // InQuad speeds up like a fall and OutQuad slows like a rebound. "Landed" comes at 4.01
    // seconds, and her wince is timed to it.
    clip.To(floored(flat), 0.5f, Ease::InQuad).Event("Landed").To(floored(bounce), 0.2f, Ease::OutQuad);
    clip.To(floored(flat), 0.45f, Ease::OutBounce).Hold(0.7f);
    return clip.To(floored(content), 0.3f, Ease::OutBack).Hold(1.35f).Tremble().Build();
}

/// A peck with one heel kicked up, a giggle, and the winner's pose.
Clip Kissing() {
    Pose ready = Stand();
    ready.torso.bend = -10;
    ready.SetArms({.hand = {0.1f, 1.2f, 0.3f}, .elbow = {1, -1, 0}, .curl = kFist});
    Pose peck = Stand();
    peck.hips.y = 0.06f;
    peck.pelvis.bend = 14;
    peck.torso.bend = 4;
    peck.head.bend = -22;
    peck.SetArms({.hand = {0.45f, 0.85f, -0.25f}, .curl = kOpen});
    peck.rightLeg = {.foot = {0.12f, 0, 0.02f}, .heel = 40};
    peck.leftLeg = {.foot = {0.14f, 0.42f, -0.5f}, .heel = 115};
    Pose wince = Poised(0);
    wince.torso.bend = 12;
    wince.head = {16, 36, 0};
    wince.SetArms({.hand = {0.2f, 1.5f, 0.22f}, .elbow = {0.4f, -1, 0.4f}, .curl = kOpen, .shrug = 12});
    const auto giggle = [](float phase) { return Hers(Giggling(phase)); };

    ClipBuilder clip{"Kiss", Hers(Poised(0))};
    // She turns almost square to him, from -20 to -6 degrees, and comes in from 0.28 to 0.03
    // behind her mark. With his 0.11 that leaves 0.69 between them, so the distances in the two
    // clips must be tuned together.
    clip.To(Placed(ready, -20, 0.28f), 0.5f).Hold(kKissAt - 0.9f).To(Placed(peck, -6, 0.03f), 0.4f);
    clip.Event("Smooch").Hold(0.35f).To(giggle(0), 0.45f).Event("Cheer").Play(1.4f, giggle).Event("Calm");
    // The wince starts at 3.95 seconds and is complete at 4.1, either side of his landing.
    // Changing any duration before it moves it off the thud.
    clip.Hold(0.35f)
        .To(Hers(wince), 0.15f, Ease::OutBack)
        .Hold(0.8f)
        .To(Hers(Crouch(0.25f)), 0.3f)
        .Event("Cheer");
    return clip.To(Hers(DoubleBiceps()), 0.25f, Ease::OutBack).Hold(1.55f).Build();
}

Model Boy() {
    const auto idle = [](float phase) { return His(Bashful(phase)); };
    // All four of his clips open on idle(0), so any of them can follow the start of the idle loop.
    // Hers do the same.
    const Partner he{idle(0), [](const Pose& pose) { return His(pose); }};
    return ClipSet({ClipBuilder::Cycle("Idle", 3, idle).Breathe().Build(), WaveScene(he, 0.5f, 8, nullptr),
                    DanceScene(he, "Applause"), Kissed()});
}

Model Girl() {
    const auto idle = [](float phase) { return Hers(Poised(phase)); };
    // The mirroring is done before the placing. The other way round it would flip her turn too,
    // and she would face away from the audience.
    const Partner she{idle(0), [](const Pose& pose) { return Hers(Mirrored(pose)); }};
    return ClipSet({ClipBuilder::Cycle("Idle", 3, idle).Breathe().Build(), WaveScene(she, 0.05f, 6, "Hello"),
                    DanceScene(she, nullptr), Kissing()});
}

const Recipe kBoy{"models/clips/date_boy.glb", Boy};
const Recipe kGirl{"models/clips/date_girl.glb", Girl};

}  // namespace
}  // namespace brawn::art
