/*
 * Builds the move table of the fight and the animator that plays it. The attacks are written out
 * as a table, while each finisher is put together from a volley of opening hits and one closing
 * strike; contact frames and lengths come from move_timing. FighterMoves joins the two lists, adds
 * the intro and outro, and gives each move an animator state. A move's name thus serves three
 * times: as its key in the table, as the name of its state and as the name of its clip in the
 * model file.
 */
#include "content/fight/move_set.h"

#include "content/fight/move_timing.h"

namespace brawn {
namespace {

using namespace move_timing;
using enum BodyPart;
using enum Hit::Strength;

constexpr const char* kClips = "models/clips/fight.glb";
constexpr const char* kFinisherClips = "models/clips/finishers.glb";
constexpr const char* kLightSwing = "sounds/swing_light.wav";
constexpr const char* kHeavySwing = "sounds/swing_heavy.wav";
// Added to a hit's contact frame to give its end: the jab makes contact on frame 6, so its window
// is written as 6 and 9.
constexpr int kActiveFrames = 3;
// Turns the finishers' gap from model units into the fight's: 1.25 * 4 = 5.
constexpr float kFighterScale = 4;

/// The states that no move names. The animator starts in the first.
constexpr const char* kBasicStates[] = {
    "idle",     "moveForward", "moveBack",  "blockingHighPose", "blockingHighHit", "jumpStraight",
    "jumpBack", "jumpForward", "parryHigh", "getHitHigh",       "getHitLow",       "getHitKnockBack",
    "fallDown", "idle_3"};

// Works on its own copy of the hit and returns it, so that a hit can be written in place within a
// table. A window that the caller had set would be overwritten.
Hit At(int frame, Hit hit) {
    hit.activeFramesBegin = frame;
    hit.activeFramesEnds = frame + kActiveFrames;
    return hit;
}

// The chain is held together by names alone: Jab leads to Cross, Cross to Hook and Hook to Kick,
// which names no successor and so ends it. Renaming a move means changing the entry that chains
// into it and the clip as well. Each chainFrame lies after the hit's window and before the move's
// end: for the jab, 12 lies between 9 and 22.
std::vector<MoveInfo> Attacks() {
    return {
        {.moveName = "Jab",
         .totalFrames = kJab.total,
         .hits = {At(kJab.contact,
                     {.bodyPart = leftHand, .hitStun = 18, .blockStun = 10, .knockBack = 0.2f})},
         .gaugeCost = 10,
         .chainsInto = "Cross",
         .chainFrame = 12,
         .swingSound = {kLightSwing},
         .challangeType = ChallangesType::Punches},
        {.moveName = "Cross",
         .totalFrames = kCross.total,
         .hits = {At(kCross.contact,
                     {.strength = Medium, .hitStun = 20, .blockStun = 12, .knockBack = 0.3f})},
         .gaugeCost = 12,
         .chainsInto = "Hook",
         .chainFrame = 14,
         .swingSound = {kLightSwing},
         .challangeType = ChallangesType::Punches},
        {.moveName = "Hook",
         .totalFrames = kHook.total,
         .hits = {At(kHook.contact, {.bodyPart = leftHand,
                                     .bottom = 3,
                                     .top = 6,
                                     .strength = Medium,
                                     .reaction = BasicMoveReference::getHitLow,
                                     .hitStun = 24,
                                     .blockStun = 14,
                                     .knockBack = 0.3f})},
         .gaugeCost = 15,
         .chainsInto = "Kick",
         .chainFrame = 17,
         .swingSound = {kHeavySwing},
         .challangeType = ChallangesType::Punches},
        {.moveName = "Kick",
         .totalFrames = kKick.total,
         .hits = {At(kKick.contact, {.bodyPart = rightFoot,
                                     .reach = 4.8f,
                                     .bottom = 3,
                                     .top = 6,
                                     .strength = Heavy,
                                     .reaction = BasicMoveReference::getHitKnockBack,
                                     .hitStun = 30,
                                     .blockStun = 16,
                                     .knockBack = 1.6f})},
         .gaugeCost = 18,
         .swingSound = {kHeavySwing},
         .challangeType = ChallangesType::Kicks},
    };
}

/// Hits on `frames`, thrown with `first` and `second` by turns.
std::vector<Hit> Volley(const auto& frames, BodyPart first, BodyPart second, Hit::Strength strength) {
    std::vector<Hit> hits;
    for (const int frame : frames) {
        // The number of hits so far picks the limb, and it is read before the new one goes in: 0
        // gives `first`, 1 gives `second`, 2 gives `first` again.
        hits.push_back(At(frame, {.bodyPart = hits.size() % 2 == 0 ? first : second, .strength = strength}));
    }
    return hits;
}

// Expects `hits` in order of frames and all before `last`, since the closing strike is simply put
// at the end. Only that strike sets doesntKill to false here; the volley leaves the field at its
// default.
MoveInfo Finisher(int index, std::vector<Hit> hits, Strike last, BodyPart lastPart) {
    hits.push_back(At(last.contact, {.bodyPart = lastPart, .strength = Crushing, .doesntKill = false}));
    // The strike's total is the length of the whole finisher, not of its last blow: the flurry
    // lands its uppercut on frame 112 and runs to 210.
    return {.moveName = kFinishers[index],
            .totalFrames = last.total,
            .hits = std::move(hits),
            .swingSound = {kHeavySwing},
            .victimState = std::string{kFinishers[index]} + "Victim",
            .finisherDistance = kFinisherGap * kFighterScale};
}

// The index picks the name from kFinishers, and with it both clips, so these entries must keep to
// the order of that array.
std::vector<MoveInfo> Finishers() {
    constexpr int kSlamOpeners[] = {kSlamGutPunch, kSlamHook};
    return {Finisher(0, Volley(kFlurryPunches, leftHand, rightHand, Weak), kFlurryUppercut, rightHand),
            Finisher(1, Volley(kTornadoKicks, rightFoot, rightFoot, Medium), kTornadoLastKick, rightFoot),
            Finisher(2, Volley(kHammerBlows, rightHand, rightHand, Heavy), kHammerHaymaker, rightHand),
            Finisher(3, Volley(kSlamOpeners, rightHand, leftHand, Heavy), kSlam, rightHand),
            Finisher(4, Volley(kFlyingKicks, leftFoot, rightFoot, Medium), kDropKick, rightFoot)};
}

}  // namespace

// The list comes out as the four attacks, the intro, the outro and then the finishers.
MoveSet FighterMoves() {
    std::vector<MoveInfo> moves = Attacks();
    moves.push_back({.moveName = "Intro", .totalFrames = kIntroFrames});
    moves.push_back({.moveName = "Outro", .totalFrames = kOutroFrames});

    AnimatorBuilder builder;
    // These must be added before any move, because the animator starts in the first state, which
    // is idle.
    for (const char* state : kBasicStates) builder.State(state, {kClips, state});
    for (const MoveInfo& move : moves) builder.State(move.moveName, {kClips, move.moveName});
    // A finisher needs two states, one for each fighter, and both clips come from the finishers'
    // own file.
    for (const MoveInfo& finisher : Finishers()) {
        builder.State(finisher.moveName, {kFinisherClips, finisher.moveName});
        builder.State(finisher.victimState, {kFinisherClips, finisher.victimState});
        moves.push_back(finisher);
    }
    return {builder.Build(), std::move(moves)};
}

}  // namespace brawn
