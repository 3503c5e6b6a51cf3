/*
 * Defines what a slap duel plays and shows: the animator graphs of slappers and spectators, the
 * table, the crowd and the sound files. The slapper's graph grows out of tables of variants, in
 * which slap power and a drawn number select a clip. A slapper goes from waiting to ready, slaps
 * from any state, shows a mood and waits again, while one who is hit reacts, stays dazed and
 * becomes ready. State names double as clip names, so a renamed variant needs a clip of the same
 * name.
 */
#include "content/bouts/slap_set.h"

#include "engine/render/build_model.h"

namespace brawn::slap_set {
namespace {

constexpr const char* kSlaps = "models/clips/slaps.glb";
constexpr const char* kReactions = "models/clips/slapped.glb";
constexpr const char* kAntics = "models/clips/slap_antics.glb";

constexpr const char* kWaiting = "WaitingForGetSlap";
constexpr const char* kReady = "ReadyForSlap";

/// Values of "SlapPower" above which a slap is no longer feeble, and is one to be proud of.
constexpr float kFirm = 0.62f, kMighty = 0.8499f;
// Below zero on purpose: the test is "above", so a threshold of 0 would turn away a power or
// number of exactly 0.
constexpr float kAny = -1;

/// A clip, played when the power and a drawn number are both above these. The first that fits wins.
struct Variant {
    const char* clip;
    float power, number;
};

// Rows run from the strictest to the one that takes everything, and must keep that order. Power
// 0.9 with number 0.5 fails Tornado (0.5 is not above 0.75) and gives Pitcher. Power 0.7 fails all
// three mighty rows and gives Measured, whatever the number.
constexpr Variant kSlapVariants[]{{"Tornado", kMighty, 0.75f},
                                  {"Pitcher", kMighty, 0.35f},
                                  {"Windmill", kMighty, kAny},
                                  {"Measured", kFirm, kAny},
                                  {"Pat", kAny, kAny}};
constexpr Variant kReactionVariants[]{{"Whirl", kMighty, 0.15f},
                                      {"Limbo", kMighty, kAny},
                                      {"Bobble", kFirm, 0.15f},
                                      {"Tantrum", kFirm, kAny},
                                      {"Blink", kAny, kAny}};
// There is no row here for lesser slaps. At power 0.7 neither fits, and the choice falls through
// to the sad variants.
constexpr Variant kHappyVariants[]{{"Laugh", kMighty, 0.25f}, {"Flex", kMighty, kAny}};
constexpr Variant kSadVariants[]{{"SoreHand", kAny, 0.45f}, {"Facepalm", kAny, kAny}};
// A number of 0.1 misses Cluck but is above 0.05, so it gives OfferCheek; 0.03 leaves Beckon.
constexpr Variant kProvocations[]{
    {"Cluck", kAny, 0.15f}, {"OfferCheek", kAny, 0.05f}, {"Beckon", kAny, kAny}};
constexpr Variant kVictories[]{{"VictoryDisco", kAny, 0.05f}, {"VictoryJump", kAny, kAny}};

// Adds both thresholds and returns the transition, so that callers can chain further conditions,
// an exit time or a fade onto it. All of the conditions must hold together.
AnimatorTransition& Choose(AnimatorState& from, const Variant& variant, const char* number) {
    return from.To(variant.clip).IfAbove("SlapPower", variant.power).IfAbove(number, variant.number);
}

/// The ways out of any state in which a character is only standing at the table.
void AddInterruptions(AnimatorState& state) {
    // Victories are added before reactions, so a dead opponent takes precedence when both
    // conditions are set.
    for (const Variant& v : kVictories) Choose(state, v, "VictoryNumber").If("IsOpponentDead");
    for (const Variant& v : kReactionVariants)
        Choose(state, v, "GetSlappedNumber").If("StartGettingSlapped").Fade(0.03f);
}

}  // namespace

AnimatorController SlapperController() {
    AnimatorBuilder b;
    // The turn passes only when the slapper is seen here, so nothing idle leads out before that has happened.
    constexpr float kOnePass = 1.01f;
    AnimatorState& waiting = b.State(kWaiting, {kAntics, "Waiting"});
    AddInterruptions(waiting);
    // A slapper whose "SlapPower" has not been put back to 0 stays here, even when "WaitForSlap"
    // is already off.
    waiting.To(kReady).IfNot("WaitForSlap").IfNot("SlapPower").ExitTime(kOnePass).Fade(0.3f);

    AnimatorState& ready = b.State(kReady, {kAntics, "Ready"});
    AddInterruptions(ready);
    ready.To(kWaiting).If("WaitForSlap").Fade(0.3f);
    for (const Variant& v : kProvocations) {
        Choose(ready, v, "ProvocationNumber").IfTrigger("Provoke");
        AnimatorState& provoking = b.State(v.clip, {kAntics, v.clip});
        // Provocations take the same interruptions as the standing states, so a slap that lands in
        // the middle of a taunt still gets its reaction.
        AddInterruptions(provoking);
        provoking.To(kWaiting).If("WaitForSlap").Fade(0.3f);
        provoking.Then(kReady).Fade(0.3f);
    }

    for (const Variant& v : kSlapVariants) {
        // These are added in table order, so the stricter slaps are tried first here too.
        b.AnyStateTo(v.clip)
            .IfTrigger("StartSlap")
            .IfAbove("SlapPower", v.power)
            .IfAbove("SlapNumber", v.number);
        AnimatorState& slap = b.State(v.clip, {kSlaps, v.clip});
        // An exit time of 1 lets the slap play to its end, even if the opponent is marked dead at
        // the moment of the hit. Victory is tried first, then the happy moods, then the sad ones.
        // The sad ones must stay last, because Facepalm accepts any power and number and would
        // hide whatever came after it.
        for (const Variant& next : kVictories)
            Choose(slap, next, "VictoryNumber").If("IsOpponentDead").ExitTime(1);
        for (const Variant& next : kHappyVariants) Choose(slap, next, "HappyAfterSlapNumber").ExitTime(1);
        for (const Variant& next : kSadVariants) Choose(slap, next, "SadAfterSlapNumber").ExitTime(1);
    }
    // Both moods lead back to waiting, not to ready, so the slapper passes through the state where
    // the turn is handed over.
    for (const auto& moods : {std::span{kHappyVariants}, std::span{kSadVariants}}) {
        for (const Variant& v : moods) b.State(v.clip, {kAntics, v.clip}).Then(kWaiting).Fade(0.3f);
    }
    for (const Variant& v : kVictories) b.State(v.clip, {kAntics, v.clip});

    for (const Variant& v : kReactionVariants) b.State(v.clip, {kReactions, v.clip}).Then("Dazed");
    // "StartGettingSlapped" is a lasting condition and not a trigger. Leaving the daze while it
    // was still set would start another reaction straight from the ready state.
    b.State("Dazed", {kReactions, "Dazed"}).To(kReady).IfNot("StartGettingSlapped").Fade(0.3f);
    b.State("Flying", {kReactions, "Flying"});
    return b.Build();
}

AnimatorController SpectatorController() {
    AnimatorBuilder b;
    // Each cheers at a pace of their own, so that they never fall into step.
    AnimatorState& idle = b.State("Idle", {kAntics, "Wave"}).Speed(0.8f);
    // Pump is tried before Wave: 0.5 gives Pump, 0.2 gives Wave, and 0.1 leaves the spectator in
    // Idle.
    idle.To("Pump").IfAbove("CheeringNumber", 0.35f).Fade(0.3f);
    idle.To("Wave").IfAbove("CheeringNumber", 0.15f).Fade(0.3f);
    b.State("Pump", {kAntics, "Pump"});
    b.State("Wave", {kAntics, "Wave"});
    b.Parameter("ShouldCheer");

    // The number's name is built from the trigger's, so "Applause" reads "ApplauseNumber". Above
    // 0.25 the high clip plays. The low one has no threshold and must be added second, or it would
    // always win. Only applause returns to Idle; victory and defeat keep their state.
    const auto answer = [&](const std::string& trigger, const char* low, const char* high) {
        b.AnyStateTo(high).IfTrigger(trigger).IfAbove(trigger + "Number", 0.25f);
        b.AnyStateTo(low).IfTrigger(trigger);
        for (const char* clip : {low, high}) {
            AnimatorState& state = b.State(clip, {kAntics, clip});
            if (trigger == "Applause") state.Then("Idle").Fade(0.3f);
        }
    };
    answer("Applause", "Clap", "HighClap");
    answer("Victory", "Jump", "Disco");
    answer("Defeat", "Mope", "Despair");
    return b.Build();
}

Template WoodTable() {
    return ModelTemplate("models/slap_table.glb", "WoodTable");
}

std::vector<Spectator> Spectators() {
    using namespace palette;
    // The outer two are turned 25 degrees either way from 180, which angles them in towards the
    // table. The middle one stands farther back and looks straight at the camera's side.
    return {{{BodyType::Woman, Rgb(0xFFC9A3), HairStyle::Ponytail, kPink, {kVideo, kWhite, kPink}, 40},
             {{-5.6f, 0, 8.5f}, 155}},
            {{BodyType::Heavy, Rgb(0xD99A68), HairStyle::Strongman, kInk, {kGo, kWhite, kCoin}, 40},
             {{0, 0, 11}, 180}},
            {{BodyType::Woman, Rgb(0xA86B45), HairStyle::Afro, Rgb(0x3A2430), {kOrange, kWhite, kGo}, 60},
             {{5.6f, 0, 8.5f}, 205}}};
}

std::vector<std::string> Slaps() {
    return {"sounds/slap/slap_1.wav", "sounds/slap/slap_2.wav", "sounds/slap/slap_3.wav"};
}

std::vector<std::string> Cheers() {
    return {"sounds/slap/cheer_1.wav", "sounds/slap/cheer_2.wav"};
}

std::vector<std::string> Wins() {
    return {"sounds/slap/win.wav"};
}

std::vector<std::string> Loses() {
    return {"sounds/slap/lose.wav"};
}

}  // namespace brawn::slap_set
