/*
 * Makes the pictures of characters and the wardrobe that dresses them. Portraits, kit entries and
 * hat entries each hand `Picture` a look and two heights, and get back a recipe that builds a
 * posed character on demand. `AddWardrobe` fills a `PropsManager` with an entry for every kit and
 * head gear, pictured on the character's own look. It needs a body that `BuildCharacter` has
 * already finished.
 */
#include "content/characters/wardrobe.h"

#include "content/characters/character.h"
#include "content/characters/clothes.h"
#include "content/characters/roster.h"
#include "engine/animation/clip_sampling.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/props_manager.h"
#include "framework/widgets/portrait.h"

namespace brawn {
namespace {

using enum UnlockTerm;
using namespace palette;

struct Offer {
    const char* id;
    UnlockTerm term;
    // Coins or a number of ads, depending on `term`.
    int cost;
};

constexpr Color kBlack = Rgb(0x3A3560);

// In the order of `KitStyle` and of `HeadGear`.
constexpr std::pair<Offer, KitColors> kKits[kKitStyleCount] = {
    {{"S1", Coins, 0}, {}},
    {{"S2", Coins, 1000}, {kDanger, kWhite, kBlack}},
    {{"S3", Ads, 2}, {kVideo, kCoin, Rgb(0xE02F48)}},
    {{"S4", Coins, 5000}, {kWhite, kBlack, kOrange}},
    {{"S5", Coins, 15000}, {kBlack, kWhite, kDanger}},
    {{"S6", Ads, 3}, {Rgb(0x1FC2A8), kCoin, kOrange}},
};
constexpr Offer kHeadGears[kHeadGearCount] = {
    {"HP01", Coins, 0}, {"HP02", Coins, 500},   {"HP03", Ads, 1}, {"HP04", Coins, 4000},
    {"HP05", Ads, 2},   {"HP06", Coins, 12000}, {"HP07", Ads, 4},
};

/// Cards flatter: whoever has yet to train is shown athletic.
constexpr float kPictureMuscle = 70;

/// Shows the body between two heights, in the model's units.
PropPicture Picture(CharacterLook look, float bottom, float top) {
    if (look.muscle == 0) look.muscle = kPictureMuscle;
    const auto build = [look](GameObject& model) {
        BuildCharacter(model, look);
        const auto basic = Assets::Load<Model>("models/clips/basic.glb");
        // Poses the bones at the start of the idle clip, so it has to follow the build that makes
        // them. The file must hold a clip named "Idle".
        ApplyClip(*std::ranges::find(basic->clips, "Idle", &Clip::name), 0, model);
    };
    // Keeps the frame 0.8 times as wide as it is high: a kit's height of 1.98 gives a half width
    // of 0.792.
    const float half = (top - bottom) * 0.4f;
    return {{"Picture", build},
            {Vec3{-half, bottom, -0.1f} * kCharacterScale, Vec3{half, top, 0.1f} * kCharacterScale}};
}

PropsData Entry(const Offer& offer, PropPicture picture) {
    return {.id = offer.id,
            .unlockingTerm = offer.term,
            .cost = offer.cost,
            .menuDisplayImage = std::move(picture)};
}

PropsData Kit(CharacterLook look, KitStyle style) {
    look.kitStyle = style;
    // The plain kit is in each character's own colours.
    if (style != KitStyle::Plain) look.kit = ColorsOf(style);
    PropsData kit = Entry(kKits[static_cast<int>(style)].first, Picture(look, 0, 1.98f));
    kit.skinMat = {look.kit.main, look.kit.trim, look.kit.shoes};
    // Only a recipe: nothing is loaded or joined until the mesh is asked for.
    kit.bodyMesh = [body = look.body, style] { return DressedBody(body, style); };
    return kit;
}

PropsData Hat(CharacterLook look, HeadGear gear) {
    look.headGear = gear;
    PropsData hat = Entry(kHeadGears[static_cast<int>(gear)], Picture(look, 1.36f, 2.16f));
    hat.model = HeadGearModel(gear, look.hair);
    hat.hidesTallHair = CoversHair(gear);
    return hat;
}

}  // namespace

KitColors ColorsOf(KitStyle style) {
    return kKits[static_cast<int>(style)].second;
}

PropPicture Portrait(const CharacterLook& look) {
    constexpr float kChest = 1.05f;
    constexpr float kAboveTheHead = 2.05f;
    // Both edges move by the same amount, so head gear shifts the view up without changing its
    // size.
    const float rise = look.headGear == HeadGear::Bare ? 0 : kHatRise * (kAboveTheHead - kChest);
    return Picture(look, kChest + rise, kAboveTheHead + rise);
}

PropPicture DressablePortrait(const CharacterLook& look) {
    PropPicture picture = Portrait(look);
    // The old step is taken into the capture before it is replaced, and runs first because the
    // wardrobe needs the body's nodes.
    picture.model.build = [build = picture.model.build, look](GameObject& model) {
        build(model);
        AddWardrobe(model, look);
    };
    return picture;
}

void AddWardrobe(GameObject& character, const CharacterLook& look) {
    auto& props = character.Add<PropsManager>();
    props.meshInfo = character.Require("Body").Get<MeshRenderer>();
    props.headGearPosition = character.Require("HeadGear");
    // "FlatHair" is required only here; with other hair both fields are left alone.
    if (IsTall(look.hair)) {
        props.tallHair = character.Require("Hair");
        props.flatHair = character.Require("FlatHair");
    }
    props.Characters = CharacterCards();
    // The position in each list equals the enum's value, which also picks the offer from the
    // tables.
    for (int i = 0; i < kKitStyleCount; ++i) props.kits.push_back(Kit(look, static_cast<KitStyle>(i)));
    for (int i = 0; i < kHeadGearCount; ++i) props.headGear.push_back(Hat(look, static_cast<HeadGear>(i)));
}

}  // namespace brawn
