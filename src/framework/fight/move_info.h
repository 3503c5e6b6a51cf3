#pragma once

// Moves are data. Frames are fight steps, 60 to the second, and lengths are world units.

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "framework/config/challenge_info.h"
#include "framework/fix64.h"

namespace brawn {

enum class BodyPart { none, head, upperTorso, lowerTorso, leftHand, rightHand, leftFoot, rightFoot, root };

/// What a fighter does when it is in no move. The numbers of the three jumps are relied on.
enum class BasicMoveReference {
    idle,
    moveForward,
    moveBack,
    blockingHighPose,
    blockingHighHit,
    jumpStraight = 5,
    jumpBack,
    jumpForward,
    parryHigh,
    getHitHigh,
    getHitLow,
    getHitKnockBack,
    /// Knocked out: flies back, lands, and stays down.
    fallDown,
};

enum class ChargeType { None, Startup, Loop, End };

/// One blow of a move.
struct Hit {
    enum class Strength { Weak, Medium, Heavy, Crushing };

    /// The frames before the first are the start-up, and those after the move's last hit its recovery.
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    /// What strikes, and the box that it sweeps: ahead of the attacker's centre, and above its feet.
    BodyPart bodyPart = BodyPart::rightHand;
    Fix64 reach = 4.4f;
    Fix64 bottom = 4;
    Fix64 top = 7;

    /// Chooses the spark, the shake, the sound and the vibration.
    Strength strength = Strength::Weak;
    BasicMoveReference reaction = BasicMoveReference::getHitHigh;
    int hitStun = 0;
    int blockStun = 0;
    /// How far the victim slides.
    Fix64 knockBack;
    /// Leaves at least 1 life point.
    bool doesntKill = true;
};

struct MoveInfo {
    /// Also its state in the move set's animator.
    std::string moveName;
    int totalFrames = 0;
    /// In order.
    std::vector<Hit> hits;
    Fix64 gaugeCost;
    /// The move that another tap chains into, and the first frame at which it may.
    std::string chainsInto;
    int chainFrame = 0;
    AudioClip swingSound;

    /// Set for a finisher. The two are brought `finisherDistance` apart, and the victim plays this state of
    /// the same length in step with it. Every hit lands, and the last kills; the state ends lying down.
    std::string victimState;
    Fix64 finisherDistance = 5;

    /// The challenge that it counts toward.
    ChallangesType challangeType = ChallangesType::None;
    bool isChargeMove = false;
    ChargeType chargeType = ChargeType::None;
    /// The name of a charge move's follow-up.
    std::string opponentVar;
    bool isCutscene = false;
    Template cutsceneObject;
};

/// All that a fighter can do.
struct MoveSet {
    /// Has a state for each move and victim, one named after each `BasicMoveReference`, and "idle_3", the
    /// stunned idle. It has no transitions: the fight drives it.
    AnimatorController controller;
    /// "Jab", "Cross", "Hook" and "Kick" chain in that order; then "Intro", "Outro" and the finishers.
    std::vector<MoveInfo> moves;

    /// Null when there is none of that name.
    const MoveInfo* Find(std::string_view moveName) const {
        const auto found = std::ranges::find(moves, moveName, &MoveInfo::moveName);
        return found == moves.end() ? nullptr : &*found;
    }
};

/// The names of the five finishing moves. The last is the one seen from afar.
inline constexpr const char* kFinishers[] = {"Finisher0", "Finisher1", "Finisher2", "Finisher3", "Finisher4"};

}  // namespace brawn
