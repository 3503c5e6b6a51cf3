// A swoop over the stage under its name, the player's close-up, the opponent's under theirs, and the two face
// to face where the fight's own camera will find them.

#include "battles/versus/default_cutscene_1.h"
#include "engine/render/camera.h"
#include "engine/timeline/timeline.h"
#include "framework/ui_kit/kit.h"
#include "meta/cutscenes/show_cues.h"

namespace brawn {
namespace {

using namespace kit;

constexpr const char* kFightClips = "models/clips/fight.glb";
constexpr const char* kAmbientClips = "models/clips/ambient.glb";
// Half the gap between the fighters. Both the marks in Build() and the close-up aims in Script()
// use it, so a change moves the fighters and the camera's aim together.
constexpr float kApart = 3.6f;
constexpr float kScale = 4;
constexpr float kFieldOfView = 45;

// The beats, in seconds.
constexpr float kPlayerShot = 1.7f;
// Beats are start times, not durations: this shot runs from 3.2 until the face-off at 4.7. They
// must keep rising, as keys and titles are placed just before and after them.
constexpr float kOpponentShot = 3.2f;
constexpr float kFaceOff = 4.7f;
constexpr float kLength = 6.2f;
// The fade's signal goes out at 6.2 - 0.3 = 5.9 s and carries this same 0.3, so one change shifts
// both.
constexpr float kFade = 0.3f;

// Script() sends these as numbers with kSound, and they follow the order of the `sounds` list in
// Build(): kBell is 3, the fourth entry. Reorder both together.
enum Sound { kWhoosh, kPlayerRoar, kOpponentRoar, kBell };

// A camera cut is two keys 0.05 s apart: the player's shot ends at 3.15 and the opponent's begins
// at 3.2. Spread such a pair and the camera sweeps visibly from one face to the other.
Timeline Script() {
    using Track = const char*;
    constexpr Track player = DefaultCutscene_1::kPlayerTrack, opponent = DefaultCutscene_1::kOpponentTrack;
    const Vec3 middle{0, 4.6f, 0}, playerFace{-kApart, 6, 0}, opponentFace{kApart, 6, 0};
    // The player's Intro starts at 1.6 and blends for 0.15 s, so it is mostly in when the close-up
    // opens at 1.7. The opponent's first Bounce has an offset because both fighters start that
    // clip at 0.
    return Timeline{kLength}
        .Play(player, 0, {kAmbientClips, "Bounce"})
        .Play(player, kPlayerShot - 0.1f, {kFightClips, "Intro"}, {.blend = 0.15f})
        .Play(player, kFaceOff - 0.2f, {kAmbientClips, "Bounce"}, {.blend = 0.3f})
        .Play(opponent, 0, {kAmbientClips, "Bounce"}, {.offset = 0.5f})
        .Play(opponent, kOpponentShot - 0.1f, {kAmbientClips, "Flurry"}, {.blend = 0.15f})
        .Play(opponent, kFaceOff + 0.2f, {kAmbientClips, "Bounce"}, {.blend = 0.3f})
        .CameraMove(CutSceneBase::kCameraTrack,
                    {{0, {-13, 15, -31}, {0, 3, 6}},
                     {kPlayerShot - 0.05f, {5, 6.5f, -22}, middle, Ease::OutSine},
                     // Cuts in on each fighter, and drifts.
                     {kPlayerShot, {2.5f, 5, -10.5f}, playerFace},
                     {kOpponentShot - 0.05f, {1.5f, 6, -12.5f}, playerFace + Vec3{0, 0.3f, 0}},
                     {kOpponentShot, {-2.5f, 5, -10.5f}, opponentFace},
                     {kFaceOff - 0.05f, {-1.5f, 6, -12.5f}, opponentFace + Vec3{0, 0.3f, 0}},
                     {kFaceOff, {0, 8.5f, -19}, middle},
                     {kLength, {0, 7, -25}, middle, Ease::OutCubic}})
        .Activate("StageTitle", 0.2f, kPlayerShot)
        .Activate("PlayerTitle", kPlayerShot + 0.1f, kOpponentShot)
        .Activate("OpponentTitle", kOpponentShot + 0.1f, kFaceOff)
        .Activate("FaceOffTitle", kFaceOff + 0.2f, kLength)
        .Activate("Skip", 0.5f, kFaceOff)
        .Signal(0, ShowCues::kSound, kWhoosh)
        .Signal(kPlayerShot, ShowCues::kSound, kPlayerRoar)
        .Signal(kPlayerShot + 0.9f, ShowCues::kShake, 0.15f)
        .Signal(kOpponentShot, ShowCues::kSound, kOpponentRoar)
        .Signal(kOpponentShot + 0.4f, ShowCues::kShake, 0.1f)
        .Signal(kFaceOff, ShowCues::kFlash, 0.2f)
        .Signal(kFaceOff, ShowCues::kSound, kBell)
        .Signal(kLength - kFade, DefaultCutscene_1::kFadeOut, kFade);
}

/// A ribbon with a name under it, popping in near the top.
Ref<Text> AddTitle(GameObject& safeArea, const char* name, const std::string& heading, Color color) {
    // Stays hidden until the timeline activates it by `name`, so the name has to match the one in
    // Script().
    GameObject& title = Group(safeArea, Top(0, 280, 1000, 360), name).SetActive(false);
    title.Add<PopIn>(0, 1.6f);
    Ribbon(title, Center(0, 90, 700, 150), heading, color);
    return Label(title, Center(0, -80, 980, 190), "", kTitle.Sized(150).Colored(palette::kCoin));
}

// The labels for the stage and the opponent are left empty and handed to the scene. The player's
// text is fixed here, so its reference is not kept.
void AddInterface(GameObject& safeArea, DefaultCutscene_1& scene) {
    scene.stageName = AddTitle(safeArea, "StageTitle", "Tonight at", palette::kPlayer);
    AddTitle(safeArea, "PlayerTitle", "In the blue corner", palette::kPlayer)->text = "You";
    scene.opponentName = AddTitle(safeArea, "OpponentTitle", "In the red corner", palette::kDanger);

    GameObject& faceOff = Group(safeArea, Top(0, 300, 1000, 300), "FaceOffTitle").SetActive(false);
    faceOff.Add<PopIn>(0, 2.4f);
    Label(faceOff, Center(), "Round 1", kTitle.Sized(190).Colored(palette::kCoin));
    AddSkipButton(safeArea, scene);
}

void Build(GameObject& root) {
    auto& scene = root.Add<DefaultCutscene_1>();
    // The set comes first: it yields the canvas, and the camera node is then looked up under it by
    // its track's name.
    GameObject& canvas = scene.BuildSet(Script());
    root.Require(CutSceneBase::kCameraTrack).Get<Camera>()->fieldOfView = kFieldOfView;
    root.Add<ShowCues>().sounds = {
        {"sounds/swing_heavy.wav"}, {"sounds/intro.wav"}, {"sounds/grunt.wav"}, {"sounds/fight_button.wav"}};
    // The start of the face-off, which is also when Script() puts the "Skip" button away.
    scene.skip_timer = {kFaceOff};
    scene.onLoadSound = {"sounds/cheer.wav"};
    scene.stopPreviousSoundEffectsOnLoad = true;
    // Left and right as the fight's camera sees them, facing each other.
    scene.player1Position =
        root.AddChild("PlayerMark", {-kApart, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(kScale);
    scene.player2Position = root.AddChild("OpponentMark", {kApart, 0, 0})
                                .SetLocalRotation(Euler(0, -90, 0))
                                .SetLocalScale(kScale);
    AddInterface(SafeArea(canvas), scene);
}

}  // namespace

Template PreFightCutsceneTemplate() {
    return {"PreFightCutscene", Build};
}

}  // namespace brawn
