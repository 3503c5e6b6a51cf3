/*
 * Supplies the parts of a date: the women, their animator controllers, the actor that answers
 * animation events, the hearts and the bedroom. A girl number is an index into one table, which
 * gives both name and look. The templates hold recipes, and models and particles are made when a
 * build function runs on an object. In the bedroom the clips drive the effects: an event reaches
 * `DateActor`, which changes the face, plays a sound or raises dust.
 */
#include "content/dates/date_set.h"

#include "content/characters/character.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/build_model.h"
#include "engine/scene/game_object.h"
#include "framework/character/expressions_manager.h"
#include "framework/config/stage_options.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

using namespace palette;

struct Woman {
    const char* name;
    CharacterLook look;
};

// A girl number is a row here, so a new order would also change who gets the invitation and the
// terrace place kept under that number.
constexpr Woman kWomen[kGirlCount]{
    {"Roxy",
     {BodyType::Woman,
      Rgb(0xFFD3B5),
      HairStyle::Ponytail,
      Rgb(0xE8602A),
      {Rgb(0x1FC2A8), kWhite, kCoin},
      6,
      KitStyle::Singlet}},
    {"Nia",
     {BodyType::Woman,
      Rgb(0xA8693F),
      HairStyle::Afro,
      Rgb(0x4A2C3C),
      {kCoin, kVideo, kWhite},
      10,
      KitStyle::Karate,
      HeadGear::Bare,
      FaceDetail::Hoops}},
    {"Lola",
     {BodyType::Woman,
      Rgb(0xEDB183),
      HairStyle::Bob,
      Rgb(0xFFD75E),
      {kPink, kWhite, kVideo},
      0,
      KitStyle::Tuxedo}},
};

/// The room is modelled for people of the normal scale, about the spot between the pair, and seen along +z.
constexpr Vec3 kRoomCenter{-3.62f, 0.23f, 0.06f};
constexpr float kRoomScale = 1.5f / kCharacterScale;

class DateActor final : public Component {
public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        // "Cheer" shows the first cheering expression and "Calm" hides it. The body needs an
        // `ExpressionsManager` with at least one entry in `cheerExp`.
        if (event.name == "Cheer" || event.name == "Calm")
            Owner().Get<ExpressionsManager>()->cheerExp.front()->SetActive(event.name == "Cheer");
        if (event.name == "Hello") Vexa::PlaySound({"sounds/date_hello.wav"});
        if (event.name == "Applause") Vexa::PlaySound({"sounds/cheer.wav"});
        if (event.name == "Smooch") Vexa::PlaySound({"sounds/date_smooch.wav"});
        if (event.name == "Swoon") Vexa::PlaySound({"sounds/date_swoon.wav"});
        if (event.name == "Landed") Land();
    }

private:
    void Land() {
        Vexa::PlaySound({"sounds/fall.wav"});
        effects::PlayAt(effects::DustPuff(), Owner().Require("Hips").Position(), 0.55f * kRoomScale);
    }
};

AnimatorController BedroomController(const char* clips) {
    AnimatorBuilder b;
    // The state's name also picks the clip, so both clip files must use these four names. "Idle"
    // is added first because the animator starts there.
    for (const char* state : {"Idle", "Wave", "Dance", "Kiss"}) b.State(state, {clips, state});
    return b.Build();
}

}  // namespace

// The caller must pass 0 to `kGirlCount` - 1, as for the other functions that take a girl number.
const char* GirlName(int girlNumber) {
    return kWomen[girlNumber].name;
}

CharacterLook GirlLook(int girlNumber) {
    return kWomen[girlNumber].look;
}

Template GirlTemplate(int girlNumber) {
    return {GirlName(girlNumber),
            [girlNumber](GameObject& body) { BuildCharacter(body, GirlLook(girlNumber)); }};
}

AnimatorController GirlStrollController() {
    constexpr const char* kClips = "models/clips/basic.glb";
    constexpr float kStrollSpeed = 5, kClipSpeed = 1.2f * kCharacterScale;
    AnimatorBuilder b;
    // The rate is the wanted speed over the clip's own, which grows with the body. At a character
    // scale of 2 it would be 5 / 2.4, or about 2.08.
    b.State("Stroll", {kClips, "Walk"}).Speed(kStrollSpeed / kClipSpeed);
    b.State("Idle", {kClips, "Idle"});
    return b.Build();
}

AnimatorController BedroomGirlController() {
    return BedroomController("models/clips/date_girl.glb");
}

AnimatorController BedroomBoyController() {
    return BedroomController("models/clips/date_boy.glb");
}

void AddDateActor(GameObject& character) {
    character.Add<DateActor>();
}

Template KissHearts() {
    return {"Hearts", [](GameObject& root) {
                constexpr Vec3 kBehindTheHeads{1.0f, 2.5f, 0.1f};
                // The hearts start at (-2.62, 2.73, 0.16), the room's centre plus the offset. The
                // offset is not multiplied by the room's scale, so a change of scale leaves this
                // point where it is.
                GameObject& hearts = root.AddChild(effects::Hearts(), kRoomCenter + kBehindTheHeads);
                hearts.SetLocalScale(kRoomScale);
                hearts.Get<ParticleSystem>()->layers.front().burst = 5;
            }};
}

StageOptions BedroomSet() {
    const auto build = [](GameObject& root) {
        GameObject& room = root.AddChild("Room", kRoomCenter);
        room.SetLocalRotation(Euler(0, 90, 0));
        room.SetLocalScale(kRoomScale);
        BuildModel(room, "models/stages/bedroom.glb");
    };
    return {.stageName = "Bedroom", .prefab = {"Bedroom", build}, .music = {"sounds/music_town.wav"}};
}

}  // namespace brawn
