/*
 * Fills the town with pairs of figures who fight, slap and trade punches, and sets the swirl in
 * the portal's arch. Each pair is a parent node at a place from the plan, with two figures set
 * half a gap to either side along z. Every figure gets its own small animator, and a sandbox
 * component receives the two and directs them. The state and parameter names in the controllers
 * are what such a director can call on, so they can't be changed here alone.
 */
#include "content/stages/town_life.h"

#include "content/characters/character.h"
#include "content/stages/town_plan.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "framework/world/sandbox_origin.h"
#include "sandbox/world/ambient_pairs.h"
#include "sandbox/world/portal.h"

namespace brawn {
namespace {

using namespace palette;

constexpr const char* kClips = "models/clips/ambient.glb";
constexpr const char* kBasicClips = "models/clips/basic.glb";
/// How far apart the clips expect their partners to stand.
constexpr float kBoxingGap = 1.35f * kCharacterScale;
// The clips' distance is multiplied by the character scale, so that hands still meet their target
// on the enlarged figures.
constexpr float kSlappingGap = 1.15f * kCharacterScale;

constexpr CharacterLook kChampion{BodyType::Fighter, Rgb(0x9C6240),          HairStyle::Mohawk,
                                  kDanger,           {kDanger, kCoin, kInk}, 125};
constexpr CharacterLook kHopeful{
    BodyType::Fighter, Rgb(0xFFD2B0), HairStyle::Spikes, kCoin, {kGo, kWhite, kPlayer}, 35};
constexpr CharacterLook kSlapper{
    BodyType::Fighter, Rgb(0xF5B183), HairStyle::Lumberjack, Rgb(0xD2601F), {kInk, kOrange, kOrange}, 100};
constexpr CharacterLook kSlapped{
    BodyType::Fighter, Rgb(0xD99A68), HairStyle::Strongman, kInk, {kCoin, kDanger, kVideo}, 55};
constexpr CharacterLook kDancer{BodyType::Woman, Rgb(0xFFC9A3),           HairStyle::Ponytail,
                                kPink,           {kVideo, kWhite, kPink}, 50};
constexpr CharacterLook kRival{BodyType::Woman, Rgb(0xA86B45),          HairStyle::Afro,
                               Rgb(0x3A2430),   {kOrange, kWhite, kGo}, 70};

// No transition leads into "Fight", so it has to be played by name; from there the flurry runs on
// into the gloat and back to idle by itself.
AnimatorController HitterController() {
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Bounce"}).EventAt(0.1f, "Calm");
    b.State("Fight", {kClips, "Flurry"}).Then("Gloat");
    b.State("Gloat", {kBasicClips, "Flex"}).Then("Idle").Fade(0.4f);
    return b.Build();
}

// "Impact" has no way out, so the loser stays down until "GetUp" is played by name, which then
// returns to idle. The faster idle keeps him from bouncing in step with his opponent.
AnimatorController GettingHitController() {
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Bounce"}).Speed(1.2f);
    b.State("Impact", {kClips, "KnockedDown"});
    b.State("GetUp", {kClips, "GetUp"}).Then("Idle");
    return b.Build();
}

// With a single state and no transitions, any repeat or timing of the slap must come from outside.
AnimatorController SlapperController() {
    AnimatorBuilder b;
    b.State("Slap", {kClips, "Slap"});
    return b.Build();
}

AnimatorController SlappedController() {
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Brace"});
    b.State("GetSlappedMegaAnim1", {kClips, "Slapped"}).Then("Idle");
    return b.Build();
}

// Both punchers use this controller, so either can strike or be struck. The two moves can cut in
// from any state, and the short fade into "Hit" makes the reel look sudden.
AnimatorController PuncherController() {
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Bounce"}).EventAt(0.5f, "Calm");
    b.State("Punch", {kClips, "Haymaker"}).Then("Idle");
    b.State("Hit", {kClips, "Reel"}).Then("Idle");
    b.AnyStateTo("Punch").If("punch");
    b.AnyStateTo("Hit").If("hit_2").Fade(0.03f);
    return b.Build();
}

/// Stands someone at `z` from the pair's middle, facing it: in profile to the camera.
Animator& AddFigure(GameObject& pair, float z, const CharacterLook& look, AnimatorController controller) {
    // The ground height is added here because the plan gives the pairs' places as heights over the
    // ground; in the ring that is 1.8 plus the ground.
    GameObject& figure = pair.AddChild("Figure", {0, kGroundHeight, z});
    // Yaw 0 looks along +z, so the figure on the positive side is turned by 180 to face its
    // partner.
    figure.SetLocalRotation(Euler(0, z > 0 ? 180 : 0, 0));
    BuildCharacter(figure, look);
    AddBulk(figure);
    figure.Add<AmbientFigure>();
    return figure.Add<Animator>(std::move(controller));
}

void AddRingFight(GameObject& world) {
    // Off centre, to leave the loser room to fall.
    GameObject& pair = world.AddChild("Ring Fight", town::kRingCenter + Vec3{0, 0, 2});
    auto& fight = pair.Add<FightRingSandbox>();
    // The hitter stands on the +z side, so the loser has the wider part of the ring behind him:
    // the pair's middle is at z 87, while the ring's is at 85.
    fight.Hitter = AddFigure(pair, kBoxingGap / 2, kChampion, HitterController());
    fight.GettingHit = AddFigure(pair, -kBoxingGap / 2, kHopeful, GettingHitController());
}

void AddSlapPair(GameObject& world) {
    GameObject& pair = world.AddChild("Slap Pair", town::kSlapTable);
    GameObject& slapper = AddFigure(pair, kSlappingGap / 2, kSlapper, SlapperController()).Owner();
    // Here the component sits on the slapper himself, not on the pair as in the other two, and is
    // told only of the opponent.
    slapper.Add<SandBoxSlapAnimation>().Opponent =
        AddFigure(pair, -kSlappingGap / 2, kSlapped, SlappedController()).Owner();
}

void AddPunchPair(GameObject& world) {
    GameObject& pair = world.AddChild("Punch Pair", town::kTwerkFloor);
    auto& turns = pair.Add<SandBoxTwerkAnimationController>();
    turns.Anim1 = AddFigure(pair, kBoxingGap / 2, kDancer, PuncherController());
    turns.Anim2 = AddFigure(pair, -kBoxingGap / 2, kRival, PuncherController());
}

}  // namespace

void AddTownLife(GameObject& world) {
    AddRingFight(world);
    AddSlapPair(world);
    AddPunchPair(world);
    // The arch's place works out at (5, 0, 89.5), to which the ground height is added because this
    // is a child of the world itself.
    world.AddChild(PortalSwirl(), town::kPortalArch.position + kUp * kGroundHeight)
        .SetLocalRotation(Euler(0, town::kPortalArch.yaw, 0));
}

}  // namespace brawn
