// The knock-out again in slow motion, the winner's gloating, and the offer over the fallen player. Refused,
// the winner has the stage; paid, the player bursts up out of a crater in the colours of his kit.

#include "battles/versus/default_outro_cutscene.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/timeline.h"
#include "framework/effects/effects.h"
#include "framework/ui_kit/kit.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

using namespace kit;

constexpr const char* kFightClips = "models/clips/fight.glb";
constexpr const char* kAmbientClips = "models/clips/ambient.glb";
constexpr const char* kShowOffClips = "models/clips/showoff.glb";
constexpr const char* kBasicClips = "models/clips/basic.glb";
/// The boxers of the town's shows stand this far apart at scale 1.
constexpr float kApart = 1.35f * 4 / 2;
// kApart has this same 4 written out, 1.35 * 4 / 2 = 2.7 to each side of the centre, so the two
// have to be changed together.
constexpr float kScale = 4;
constexpr float kFieldOfView = 45;
/// Far enough into "KnockedDown" that the body is flat.
constexpr float kFloored = 10;

// The beats of the defeat, in seconds.
constexpr float kBlow = 0.55f;
constexpr float kGloat = 2.4f;
constexpr float kOffer = 4.9f;
// The offer runs for 12.9 - 4.9 = 8 seconds. Build passes both times to the scene for its ring, so
// the dial and the signals agree.
constexpr float kDecision = 12.9f;
constexpr float kFailed = DefaultOutroCutscene::kRefusalTime;
// 12.98 + 3.4 = 16.38 seconds, which leaves 2.8 after the "Revived_Failed" signal at 13.58.
constexpr float kDefeatLength = kFailed + 3.4f;
// And of the comeback.
constexpr float kGetUp = 0.5f;
constexpr float kBurst = 1.8f;
constexpr float kReady = 3.1f;
constexpr float kComebackLength = 4.4f;

// These values are positions in the list of sounds that Build gives to ShowCues, so the two orders
// have to match.
enum Sound { kHit, kFall, kBoo, kPowerUp, kSmash, kCheer };

constexpr const char* kPlayer = DefaultOutroCutscene::kPlayerTrack;
constexpr const char* kOpponent = DefaultOutroCutscene::kOpponentTrack;
/// Where the fallen player's chest ends up.
constexpr Vec3 kFallen{-kApart - 3.2f, 0.8f, 0};
/// Looking at the floor in front of the body, from above and from beside its feet, lays the body across the
/// top half of the picture, clear of the offer under it.
constexpr Vec3 kOverFallen = kFallen + Vec3{3.6f, 0, -5.5f};

Timeline Defeat() {
    const Vec3 winner{kApart, 5.5f, 0};
    return Timeline{kDefeatLength}
        .Play(kPlayer, 0, {kAmbientClips, "Reel"}, {.speed = 0.5f})
        .Play(kPlayer, kBlow, {kAmbientClips, "KnockedDown"}, {.blend = 0.1f, .speed = 0.6f})
        .Play(kOpponent, 0, {kAmbientClips, "Haymaker"}, {.speed = 0.5f, .offset = 0.3f})
        .Play(kOpponent, kGloat, {kBasicClips, "Cheer"}, {.blend = 0.3f})
        .Play(kOpponent, kFailed, {kShowOffClips, "MostMuscular"}, {.blend = 0.2f})
        .CameraMove(CutSceneBase::kCameraTrack,
                    {{0, {-3, 4.5f, -17}, {0, 4.5f, 0}},
                     {kGloat - 0.05f, {-4.5f, 3.5f, -18}, {-1, 4, 0}},
                     {kGloat, {-1.5f, 2.5f, -12}, winner},
                     {kOffer - 0.05f, {-0.5f, 3, -13.5f}, winner},
                     {kOffer, {6, 19, -14.5f}, kOverFallen},
                     {kDecision, {5, 17.5f, -14}, kOverFallen},
                     {kFailed, {-1.5f, 2.5f, -12}, winner},
                     {kFailed + 2.5f, {-2, 9, -20}, {-1.5f, 3, 0}, Ease::OutCubic},
                     {kDefeatLength, {-2, 10, -22}, {-1.5f, 3, 0}}})
        .Activate("KnockOutTitle", kBlow + 0.4f, kOffer)
        .Activate("Stars", kBlow + 1, kFailed)
        .Activate("WinnerTitle", kFailed + 0.3f)
        .Signal(kBlow - 0.1f, ShowCues::kSound, kHit)
        .Signal(kBlow - 0.1f, ShowCues::kFlash, 0.25f)
        .Signal(kBlow - 0.1f, ShowCues::kShake, 0.4f)
        .Signal(kBlow + 1.2f, ShowCues::kSound, kFall)
        .Signal(kBlow + 1.2f, ShowCues::kShake, 0.15f)
        .Signal(kGloat, ShowCues::kSound, kBoo)
        .Signal(kOffer, "ActivateReviveButton", 1)
        .Signal(kDecision, "ReviveDecision")
        .Signal(kFailed + 0.6f, "Revived_Failed");
}

// Takes over from the defeat while the player is on the floor. The first pose has no blend and
// starts deep in the clip, so the body lies flat from the first frame, and the first camera key
// repeats the defeat's last one over the offer. The power-up starts at 1.4, before the burst at
// 1.8, when the crater, the sounds, the flash and the shake come together. "Revived_Success" goes
// out at 4.2, just inside the length of 4.4.
Timeline Comeback() {
    const Vec3 hero{-kApart, 5.5f, 0};
    return Timeline{kComebackLength}
        .Play(kPlayer, 0, {kAmbientClips, "KnockedDown"}, {.blend = 0, .offset = kFloored})
        .Play(kPlayer, kGetUp, {kAmbientClips, "GetUp"}, {.blend = 0.1f})
        .Play(kPlayer, kBurst - 0.4f, {kShowOffClips, "PowerUp"}, {.blend = 0.15f})
        .Play(kPlayer, kReady, {kAmbientClips, "Bounce"}, {.blend = 0.3f})
        .Play(kOpponent, 0, {kBasicClips, "Cheer"})
        .Play(kOpponent, kBurst, {kAmbientClips, "Reel"}, {.blend = 0.1f})
        .Play(kOpponent, kReady, {kAmbientClips, "Bounce"}, {.blend = 0.3f})
        .CameraMove(CutSceneBase::kCameraTrack,
                    {{0, {5, 17.5f, -14}, kOverFallen},
                     {kGetUp, {-4.5f, 7, -11}, kFallen + Vec3{1, 1, -1}},
                     {kBurst - 0.3f, {2, 3, -9}, hero},
                     {kBurst, {1.5f, 3.5f, -11.5f}, hero},
                     {kReady, {0, 5, -16}, hero + Vec3{1.5f, 0, 0}},
                     {kComebackLength, {0, 6.5f, -21}, {0, 4.5f, 0}, Ease::OutCubic}})
        .Activate("Stars", 0, kGetUp + 0.3f)
        .Activate("Aura", kGetUp + 0.4f, kReady)
        .Activate("Crater", kBurst)
        .Animate("Crater", kBurst, PropertyClip{}.UniformScale("", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}))
        .Activate("RevivedTitle", kBurst + 0.2f)
        .Signal(kGetUp, ShowCues::kSound, kPowerUp)
        .Signal(kBurst, ShowCues::kSound, kSmash)
        .Signal(kBurst, ShowCues::kSound, kCheer)
        .Signal(kBurst, ShowCues::kFlash, 0.3f)
        .Signal(kBurst, ShowCues::kShake, 0.6f)
        .Signal(kComebackLength - 0.2f, "Revived_Success");
}

// Each piece starts switched off and waits for the timeline's Activate to find it by name. The
// crater and the aura share the player's mark; the stars hang by the fallen body instead.
void AddDressing(GameObject& root, DefaultOutroCutscene& scene) {
    GameObject& crater = root.AddChild("Crater", {-kApart, 0, 0}).SetActive(false);
    BuildModel(crater, "models/stages/crater.glb", "Crater");
    // Taken after BuildModel, which gives the crater its mesh. Only this renderer is listed, so
    // the kit's colour does not reach the dust.
    scene.meshData = {crater.Get<MeshRenderer>()};
    crater.AddChild(effects::DustPuff()).SetLocalScale(2);
    root.AddChild("Aura", {-kApart, 0, 0}).SetActive(false).AddChild(effects::Aura()).SetLocalScale(1.6f);
    root.AddChild("Stars", kFallen + Vec3{-2.2f, 0.9f, 0}).SetActive(false).AddChild(effects::StunStars());
}

/// A ribbon over a big line, near the top.
GameObject& AddTitle(GameObject& safeArea, const char* name, std::string ribbon, std::string line,
                     Color color) {
    // Off until its track in one of the timelines switches it on; the name is the link between
    // them.
    GameObject& title = Group(safeArea, Top(0, 300, 1000, 360), name).SetActive(false);
    title.Add<PopIn>(0, 1.8f);
    Ribbon(title, Center(0, 90, 700, 150), std::move(ribbon), color);
    Label(title, Center(0, -80, 980, 190), std::move(line), kTitle.Sized(160).Colored(palette::kCoin));
    return title;
}

void AddOffer(GameObject& safeArea, DefaultOutroCutscene& scene) {
    // No Activate track drives the offer. ActivateReviveButton switches it through the references
    // stored here, so a payment or a refusal can close it before its time is up.
    GameObject& offer = Group(safeArea, Bottom(0, 430, 900, 880), "Offer").SetActive(false);
    scene.offer = offer;
    offer.Add<PopIn>();
    Ribbon(offer, Top(0, 0, 700, 150), "Get up!", palette::kDanger);
    GameObject& dial = Group(offer, Top(0, 190, 300, 300), "Dial");
    Sunburst(dial, Sized(440), WithAlpha(kWhite, 0.7f));
    const MeterParts ring = Ring(dial, Sized(280), palette::kDanger);
    // Update drains this part of the ring; the rest of the dial stays as built.
    scene.offerRing = ring.fill;
    Icon(dial, Sized(150), "heart").Owner().Add<Pulse>(0.1f, 0.6f);

    const ButtonParts revive =
        VideoPill(offer, Bottom(0, 170, 600, 170), "Revive", Call<&DefaultOutroCutscene::ReviveBtn>(scene));
    revive->Add<Pulse>();
    // The scene needs both buttons by reference, to show and hide them with the offer and to lock
    // them while a video is awaited.
    scene.reviveBtn = revive.button;
    scene.noThanksBtn = TextButton(offer, Bottom(0, 10, 420, 130), "No thanks",
                                   Call<&DefaultOutroCutscene::NoThanksBtn>(scene))
                            .button;
}

// The order matters: the timelines come first because BuildSet works from the defeat, and the set
// has to be there before its camera is looked up and the canvas is filled.
void Build(GameObject& root) {
    auto& scene = root.Add<DefaultOutroCutscene>();
    scene.timelines = {Defeat(), Comeback()};
    scene.offerStart = kOffer;
    scene.decisionTime = kDecision;
    GameObject& canvas = scene.BuildSet(scene.timelines.front());
    root.Require(CutSceneBase::kCameraTrack).Get<Camera>()->fieldOfView = kFieldOfView;
    // In the order of the Sound enum: kHit is 0 and plays the crushing hit, kCheer is 5 and plays
    // the cheer.
    root.Add<ShowCues>().sounds = {{"sounds/hit_crushing.wav"}, {"sounds/fall.wav"},  {"sounds/defeat.wav"},
                                   {"sounds/power_up.wav"},     {"sounds/smash.wav"}, {"sounds/cheer.wav"}};
    // The marks are turned a quarter each way, so the two face each other across 5.4 units. Their
    // scale of 4 passes to the copies that are bound to them.
    scene.playerPosition =
        root.AddChild("PlayerMark", {-kApart, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(kScale);
    scene.opponentPosition = root.AddChild("OpponentMark", {kApart, 0, 0})
                                 .SetLocalRotation(Euler(0, -90, 0))
                                 .SetLocalScale(kScale);
    AddDressing(root, scene);

    // All three titles are built at once, though each belongs to one timeline: the first two to
    // the defeat, the last to the comeback.
    GameObject& safeArea = SafeArea(canvas);
    AddTitle(safeArea, "KnockOutTitle", "Ouch!", "K.O.", palette::kDanger);
    AddTitle(safeArea, "WinnerTitle", "Level lost", "Next time!", palette::kDanger);
    AddTitle(safeArea, "RevivedTitle", "Second wind", "Back up!", palette::kGo);
    AddOffer(safeArea, scene);
}

}  // namespace

Template OutroCutsceneTemplate() {
    return {"OutroCutscene", Build};
}

}  // namespace brawn
