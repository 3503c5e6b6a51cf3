/*
 * Turns one table of heroes into the playable characters, their looks and their cards. The lists
 * walk the table in the same order, so an index means the same hero in each. A playable body is
 * built in layers: the character, its wardrobe, its gym gear, then the morph controller and the
 * skins and hair of the whole table.
 */
#include "content/characters/roster.h"

#include "content/characters/character.h"
#include "content/characters/gym_gear.h"
#include "content/characters/wardrobe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/morph_controller.h"
#include "meta/looks/character_looks.h"

namespace brawn {
namespace {

struct Hero {
    const char* id;
    const char* name;
    PriceUnit unit;
    // Counted in `unit`: 2500 coins for Duke, 3 ads for Rosa.
    int price;
    CharacterLook look;
};

using enum PriceUnit;
using namespace palette;

// clang-format off
constexpr Hero kHeroes[] = {
    {"P01", "Max", Coins, 0, {}},
    {"P02", "Duke", Coins, 2500,
     {.skin = Rgb(0xA8693F), .hair = HairStyle::Afro, .hairColor = Rgb(0x3A2A33),
      .kit = {kCoin, kVideo, kVideo}, .detail = FaceDetail::Shades}},
    {"P03", "Rosa", Ads, 3,
     {.body = BodyType::Woman, .skin = Rgb(0xE3A070), .hair = HairStyle::Ponytail, .hairColor = Rgb(0x7A2440),
      .kit = {Rgb(0xFF5FA2), kWhite, Rgb(0x2FD6C3)}, .detail = FaceDetail::Hoops}},
    {"P04", "Bjorn", Coins, 10000,
     {.skin = Rgb(0xFFD3B5), .hair = HairStyle::Lumberjack, .hairColor = Rgb(0xE8702A),
      .kit = {Rgb(0x2FA85A), kSand, Rgb(0x8A5A36)}, .detail = FaceDetail::EyePatch}},
    {"P05", "Spike", Ads, 4,
     {.skin = Rgb(0xCF8F58), .hair = HairStyle::Mohawk, .hairColor = Rgb(0x5BF06A),
      .kit = {Rgb(0x45406B), Rgb(0x5BF06A), kOrange}, .detail = FaceDetail::WarPaint}},
    {"P06", "Baron", Coins, 30000,
     {.skin = Rgb(0xFFB9A0), .hair = HairStyle::Strongman, .hairColor = Rgb(0xF2F0FA),
      .kit = {Rgb(0xB02A4C), kCoin, Rgb(0x45406B)}, .detail = FaceDetail::Monocle}},
};
// clang-format on

Builder Playable(const CharacterLook& look) {
    // The look is copied into the builder, which may run long after this call.
    return [look](GameObject& body) {
        // This comes first, since the later steps look up nodes such as "Body" and "HeadGear" on
        // the finished character.
        BuildCharacter(body, look);
        AddWardrobe(body, look);
        AddGymGear(body, look);
        body.Add<MorphController>().morphRenderer = body.Require("Body").Get<SkinnedMeshRenderer>();
        body.Add<PlayerSetter>().looks = LooksOn(body);
    };
}

}  // namespace

CharacterLooks LooksOn(GameObject& body) {
    CharacterLooks looks;
    looks.Skin = body.Require("Body").Get<SkinnedMeshRenderer>();
    looks.Face = body.Require("Face").Get<MeshRenderer>();
    // There has to be one child per hair style, in the order of the enum, since the value serves
    // as the index; `at` throws when a style has no child.
    const std::vector<GameObject*> styles = body.Require("Hair").Children();
    // The three lists run in parallel: entry 1 of each is Duke's hair, skin and hair colour.
    for (const Hero& hero : kHeroes) {
        looks.Hair.emplace_back(styles.at(static_cast<std::size_t>(hero.look.hair)));
        looks.SkinMat.push_back(hero.look.skin);
        looks.HairMat.push_back(hero.look.hairColor);
    }
    return looks;
}

std::vector<CharacterInfo> PlayableCharacters() {
    std::vector<CharacterInfo> characters;
    for (const Hero& hero : kHeroes) {
        characters.push_back({.characterID = hero.id,
                              .characterName = hero.name,
                              .characterPrefab = {hero.name, Playable(hero.look)},
                              .charType = CharacterType::Player,
                              .gender = GenderOf(hero.look),
                              .priceUnit = hero.unit,
                              .price = hero.price,
                              .profilePictureSmall = DressablePortrait(hero.look)});
    }
    return characters;
}

std::vector<CharacterLook> PlayableLooks() {
    std::vector<CharacterLook> looks;
    for (const Hero& hero : kHeroes) looks.push_back(hero.look);
    return looks;
}

std::vector<PropsData> CharacterCards() {
    std::vector<PropsData> cards;
    for (const Hero& hero : kHeroes) {
        // `Ads` is the only unit that maps to ads; any other becomes coins. The picture is the
        // plain portrait, without the wardrobe that the character record's picture carries.
        cards.push_back({.id = hero.id,
                         .unlockingTerm = hero.unit == Ads ? UnlockTerm::Ads : UnlockTerm::Coins,
                         .cost = hero.price,
                         .menuDisplayImage = Portrait(hero.look)});
    }
    return cards;
}

}  // namespace brawn
