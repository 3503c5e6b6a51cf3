/*
 * Defines the table of challenges and two helpers for displaying its conditions. Small builders
 * fill in a condition of each kind, the table pairs them with an opponent, and ChallengeIcon and
 * ChallengeGoal turn a stored condition into an icon name and a number. A clock condition is
 * stored as the time left, not the time allowed, so WinWithin and ChallengeGoal must stay each
 * other's inverse.
 */
#include "meta/challenges/challenge_list.h"

#include "framework/screens/battle_gui.h"

namespace brawn {
namespace {

using T = ChallangesType;

// The drone shows a message with what is left after it ("PUNCHES 7"), and the fight calls out the message
// when the condition closes.

ChallangeInfo ThrowPunches(int count) {
    // Designated initialisers have to keep the order in which ChallangeInfo declares its fields.
    return {.challangeType = T::Punches,
            .challangeCondition = count,
            .message = "Punches",
            .endMessage = "Punches"};
}

ChallangeInfo ThrowKicks(int count) {
    return {
        .challangeType = T::Kicks, .challangeCondition = count, .message = "Kicks", .endMessage = "Kicks"};
}

ChallangeInfo MakeJumps(int count) {
    return {
        .challangeType = T::Jumps, .challangeCondition = count, .message = "Jumps", .endMessage = "Jumps"};
}

/// Met from the start, and lost when the clock runs down to what is left after `seconds`.
ChallangeInfo WinWithin(int seconds) {
    // WinWithin(45) stores kChallengeSeconds - 45, and ChallengeGoal takes that from
    // kChallengeSeconds to get 45 back.
    return {.challangeType = T::Timer,
            .challangeCondition = BattleGUI::kChallengeSeconds - seconds,
            .message = "Beat the clock",
            .endMessage = "Too slow",
            .status = true};
}

}  // namespace

const std::vector<ChallengeFight>& ChallengeFights() {
    using enum Leagues;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The number of rows is also the highest level that RaiseChallengeLevel saves. In the
    // third row the player meets opponent 3 of the Intermediate league with 1.4 times the life,
    // and has to make 3 jumps and throw 15 punches.
    static const std::vector<ChallengeFight> fights{
        {Beginner, 0, 1.2f, {ThrowPunches(12)}},
        {Beginner, 1, 1.3f, {ThrowKicks(3)}},
        {Intermediate, 3, 1.4f, {MakeJumps(3), ThrowPunches(15)}},
        {Intermediate, 0, 1.2f, {WinWithin(45)}},
        {Intermediate, 2, 1.5f, {ThrowKicks(5), ThrowPunches(20)}},
        {Intermediate, 4, 1.5f, {MakeJumps(6), WinWithin(50)}},
        {Intermediate, 6, 1.7f, {ThrowPunches(25), ThrowKicks(6), MakeJumps(4)}},
        {Expert, 1, 1.6f, {ThrowKicks(8), WinWithin(55)}},
        {Expert, 4, 1.9f, {ThrowPunches(30), MakeJumps(8), ThrowKicks(8)}},
        {Legendary, 0, 2.0f, {MakeJumps(10), ThrowKicks(10), WinWithin(60)}},
    };
    return fights;
}

std::string_view ChallengeIcon(ChallangesType type) {
    switch (type) {
        case T::Punches: return "glove";
        case T::Kicks: return "kick";
        case T::Jumps: return "jump";
        case T::Timer: return "clock";
        default: return "target";
    }
}

int ChallengeGoal(const ChallangeInfo& condition) {
    return condition.challangeType == T::Timer ? BattleGUI::kChallengeSeconds - condition.challangeCondition
                                               : condition.challangeCondition;
}

}  // namespace brawn
