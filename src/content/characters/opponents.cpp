/*
 * Holds the opponents as one flat table and cuts it into casts: the leagues in turn, then the
 * heavyweights, then the arm wrestlers. Where a cast starts follows from the sizes of the groups
 * before it, so rows, sizes and order have to change together. Each row yields a record with an ID
 * from its position, a template that builds the body, and a portrait that scowls if the look is
 * muscular enough. A league's cast then gets its bosses marked; the other two use one type
 * throughout.
 */
#include "content/characters/opponents.h"

#include <span>

#include "content/characters/character.h"
#include "content/characters/wardrobe.h"
#include "engine/scene/game_object.h"
#include "framework/character/expressions_manager.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

struct Opponent {
    const char* name;
    // The rows fill this by position, from body to face detail, so a field added or moved in
    // `CharacterLook` can shift the meaning of the values after it.
    CharacterLook look;
};

using enum BodyType;
using enum HairStyle;
using enum HeadGear;
using enum FaceDetail;
using enum KitStyle;
using namespace palette;

constexpr Color kPale = Rgb(0xFFD3B5), kRosy = Rgb(0xFFB9A0), kTan = Rgb(0xE3A070), kOlive = Rgb(0xCF8F58),
                kBrown = Rgb(0xA8693F), kDeep = Rgb(0x86502F);
// The legends are no longer quite human.
constexpr Color kFrost = Rgb(0xA9DCF5), kMoss = Rgb(0x8FCB6B), kStone = Rgb(0xA9A6BD), kEmber = Rgb(0xF0705A),
                kGilt = Rgb(0xF5C04A);
// Mostly for hair and kits, though Count Crunchula has silver skin.
constexpr Color kJet = Rgb(0x3A3560), kBlond = Rgb(0xFFD75E), kGinger = Rgb(0xE8702A), kOak = Rgb(0x7A4A2A),
                kSilver = Rgb(0xE6E4F2), kWine = Rgb(0xB02A4C), kTeal = Rgb(0x1FC2A8), kPine = Rgb(0x2FA85A),
                kNavy = Rgb(0x2F4FC0), kLime = Rgb(0xB4F03C);

// How the first rows of the table are shared out: rows 0 and 1 go to the first league, 2 to 12 to
// the second, 13 to 23 to the third and 24 to 34 to the fourth. Moving a row across a border means
// changing both sizes.
constexpr int kLeagueSizes[kLeagueCount]{2, 11, 11, 11};
constexpr int kBossCount = 5;
constexpr int kArmWrestlerCount = 5;
/// With this much muscle nobody smiles for the camera.
constexpr float kScowlingMuscle = 70;

// League by league, then the heavyweights, then the arm wrestlers.
// clang-format off
constexpr Opponent kOpponents[]{
    // name              body     skin    hair        and colour  kit, trim, shoes       muscle
    {"Noodle Ned",      {Fighter, kPale,  Spikes,     kGinger, {kGo, kWhite, kOrange},     5,   Plain,    Headband, None}},
    {"Gym Bro Joe",     {Fighter, kTan,   Quiff,      kBlond,  {kTeal, kWhite, kJet},      45,  Singlet,  Bare,     Shades}},

    {"Leg Day Larry",   {Fighter, kRosy,  Strongman,  kOak,    {kOrange, kWhite, kNavy},   25,  Plain,    Bare,     None}},
    {"Cardio Carla",    {Woman,   kOlive, Ponytail,   kJet,    {kTeal, kWhite, kPink},     30,  Plain,    Headband, None}},
    {"Disco Stan",      {Fighter, kBrown, Afro,       kGinger, {kPink, kWhite, kVideo},    35,  Tuxedo,   Bare,     Shades}},
    {"Tofu Tony",       {Fighter, kPale,  TopKnot,    kJet,    {kWhite, kGo, kCoin},       40,  Karate,   Bare,     None}},
    {"Sheriff Shiner",  {Fighter, kTan,   Strongman,  kGinger, {kOak, kCoin, kJet},        70,  Singlet,  Cowboy,   EyePatch}},
    {"Polly Pummel",    {Woman,   kPale,  Bob,        kPink,   {kVideo, kWhite, kCoin},    50,  Singlet,  Bare,     Hoops}},
    {"Whey Wayne",      {Fighter, kDeep,  Quiff,      kJet,    {kLime, kJet, kWhite},      58,  Plain,    Cap,      None}},
    {"Timber Tim",      {Fighter, kRosy,  Lumberjack, kOak,    {kDanger, kJet, kOak},      64,  Singlet,  Bare,     None}},
    {"Sir Jabsalot",    {Fighter, kPale,  Strongman,  kSilver, {kNavy, kWhite, kJet},      68,  Tuxedo,   TopHat,   Monocle}},
    {"Mosh Pit Mo",     {Fighter, kOlive, Mohawk,     kDanger, {kJet, kDanger, kWhite},    76,  Plain,    Bare,     Hoops}},
    {"King Kettlebell", {Fighter, kBrown, Lumberjack, kJet,    {kVideo, kCoin, kDanger},   95,  Champion, Crown,    None}},

    {"Knuckle Nana",    {Woman,   kRosy,  TopKnot,    kSilver, {kPink, kWhite, kVideo},    70,  Karate,   Bare,     Monocle}},
    {"Biff Wellington", {Fighter, kRosy,  Quiff,      kGinger, {kWine, kWhite, kJet},      80,  Tuxedo,   Bare,     None}},
    {"Pork Chop Chad",  {Fighter, kTan,   Spikes,     kBlond,  {kOrange, kJet, kWhite},    84,  Karate,   Headband, Shades}},
    {"Rodeo Rhonda",    {Woman,   kTan,   Ponytail,   kGinger, {kNavy, kCoin, kOak},       88,  Singlet,  Cowboy,   Hoops}},
    {"Olaf the Oaf",    {Fighter, kPale,  Lumberjack, kBlond,  {kPine, kSand, kOak},       110, Singlet,  Viking,   None}},
    {"Captain Cramp",   {Fighter, kDeep,  Quiff,      kSilver, {kTeal, kCoin, kOrange},    96,  Hero,     Bare,     EyePatch}},
    {"Thunder Thelma",  {Woman,   kDeep,  Afro,       kVideo,  {kCoin, kJet, kWhite},      100, Hero,     Bare,     WarPaint}},
    {"Doctor Deadlift", {Fighter, kOlive, Spikes,     kSilver, {kWhite, kTeal, kJet},      104, Tuxedo,   Bare,     Monocle}},
    {"Buzzsaw Benny",   {Fighter, kBrown, Mohawk,     kOrange, {kJet, kOrange, kDanger},   110, Singlet,  Bare,     EyePatch}},
    {"Sensei Sore",     {Fighter, kTan,   TopKnot,    kSilver, {kJet, kDanger, kDanger},   115, Karate,   Headband, WarPaint}},
    {"Queen Quadzilla", {Woman,   kBrown, Bob,        kDanger, {kWine, kCoin, kJet},       135, Champion, Crown,    WarPaint}},

    {"The Tax Man",     {Fighter, kPale,  Quiff,      kJet,    {kJet, kWhite, kDanger},    115, Tuxedo,   TopHat,   Shades}},
    {"Helga Havoc",     {Woman,   kPale,  Ponytail,   kBlond,  {kDanger, kSilver, kJet},   120, Champion, Viking,   WarPaint}},
    {"Swamp Gains",     {Fighter, kMoss,  Afro,       kPine,   {kOak, kLime, kJet},        124, Singlet,  Bare,     EyePatch}},
    {"El Ouchador",     {Fighter, kOlive, Mohawk,     kTeal,   {kPink, kCoin, kTeal},      128, Hero,     Bare,     WarPaint}},
    {"Frostbite Finn",  {Fighter, kFrost, Lumberjack, kWhite,  {kNavy, kWhite, kSilver},   145, Champion, Viking,   None}},
    {"Granite Grant",   {Fighter, kStone, Strongman,  kJet,    {kOrange, kJet, kJet},      136, Plain,    Bare,     Shades}},
    {"Madame Mayhem",   {Woman,   kFrost, Bob,        kJet,    {kVideo, kJet, kDanger},    138, Tuxedo,   TopHat,   EyePatch}},
    {"High Noon Doom",  {Fighter, kStone, Lumberjack, kDanger, {kJet, kDanger, kJet},      142, Hero,     Cowboy,   EyePatch}},
    {"Count Crunchula", {Fighter, kSilver, Spikes,    kJet,    {kWine, kJet, kJet},        146, Hero,     Bare,     Monocle}},
    {"Lava Lamp Lou",   {Fighter, kEmber, Mohawk,     kCoin,   {kJet, kOrange, kCoin},     152, Champion, Bare,     WarPaint}},
    {"Flexus Maximus",  {Fighter, kGilt,  Lumberjack, kWhite,  {kJet, kCoin, kDanger},     175, Champion, Crown,    WarPaint}},

    {"Big Dumpling",    {Heavy,   kPale,  TopKnot,    kJet,    {kDanger, kWhite, kWhite},  20,  Plain,    Bare,     None}},
    {"Second Helping",  {Heavy,   kBrown, Afro,       kJet,    {kGo, kCoin, kOrange},      50,  Plain,    Headband, Hoops}},
    {"Belly the Kid",   {Heavy,   kTan,   Strongman,  kGinger, {kNavy, kCoin, kOak},       80,  Singlet,  Cowboy,   Shades}},
    {"Avalanche Al",    {Heavy,   kFrost, Lumberjack, kWhite,  {kVideo, kWhite, kJet},     110, Plain,    Viking,   EyePatch}},
    {"Mount Munchmore", {Heavy,   kEmber, TopKnot,    kSilver, {kJet, kCoin, kCoin},       140, Champion, Crown,    WarPaint}},

    {"Pinky Pete",      {Fighter, kRosy,  Spikes,     kBlond,  {kDanger, kWhite, kJet},    35,  Singlet,  Headband, None}},
    {"Trucker Buck",    {Fighter, kTan,   Strongman,  kOak,    {kOrange, kJet, kOak},      60,  Singlet,  Cap,      None}},
    {"Vice Grip Val",   {Woman,   kBrown, Ponytail,   kPink,   {kVideo, kCoin, kWhite},    85,  Plain,    Bare,     Hoops}},
    {"Elbow Grease",    {Fighter, kDeep,  Mohawk,     kLime,   {kJet, kLime, kWhite},      105, Plain,    Bare,     WarPaint}},
    {"Wristzilla",      {Fighter, kMoss,  Lumberjack, kGinger, {kWine, kCoin, kJet},       130, Champion, Viking,   None}},
};
// clang-format on

constexpr int FirstOf(int league) {
    // Adds up the sizes of the leagues before this one: `FirstOf(2)` is 0 + 2 + 11 = 13. The
    // league count itself is a valid argument and gives 35, the row after the last league, where
    // the heavyweights begin.
    return league == 0 ? 0 : FirstOf(league - 1) + kLeagueSizes[league - 1];
}
// 35 league rows, 5 heavyweights and 5 arm wrestlers make 45. Only the total is compared, so a row
// in the wrong group still passes.
static_assert(std::ssize(kOpponents) == FirstOf(kLeagueCount) + kBossCount + kArmWrestlerCount);

// Wraps the portrait's build step so that the face changes once the body exists. A muscle of
// exactly 70 already scowls: Sheriff Shiner does at 70, Sir Jabsalot at 68 does not.
PropPicture MugShot(const CharacterLook& look) {
    PropPicture picture = Portrait(look);
    if (look.muscle < kScowlingMuscle) return picture;
    // The old step is copied into the capture before the new one replaces it, so the call inside
    // runs the old one and not itself.
    picture.model.build = [build = picture.model.build](GameObject& model) {
        build(model);
        const ExpressionsManager& faces = *model.Get<ExpressionsManager>();
        faces.neutralExp->SetActive(false);
        faces.angryExp->SetActive(true);
    };
    return picture;
}

// Makes one record for each of `count` rows from `first` on, in table order. The range has to lie
// within the table.
std::vector<CharacterInfo> Cast(int first, int count, CharacterType type) {
    std::vector<CharacterInfo> cast;
    for (int i = first; i < first + count; ++i) {
        const Opponent& opponent = kOpponents[i];
        // Good only until the next `emplace_back`, which may move the records.
        CharacterInfo& character = cast.emplace_back();
        // The ID is the row's place in the whole table, counted from 1: row 35, the first
        // heavyweight, is O36. Inserting a row renumbers everyone below it.
        character.characterID = "O" + std::to_string(i + 1);
        character.characterName = opponent.name;
        // The template keeps a reference to the row, not a copy. That holds because the table
        // lives as long as the program.
        character.characterPrefab = {opponent.name,
                                     [&opponent](GameObject& body) { BuildCharacter(body, opponent.look); }};
        character.profilePictureSmall = MugShot(opponent.look);
        character.charType = type;
        character.gender = GenderOf(opponent.look);
    }
    return cast;
}

}  // namespace

std::vector<CharacterInfo> LeagueOpponents(Leagues league) {
    const int index = static_cast<int>(league);
    std::vector<CharacterInfo> cast = Cast(FirstOf(index), kLeagueSizes[index], CharacterType::Grunt);
    // The beginner league gets no gatekeeper. Elsewhere it is the last fight of the first tier,
    // index 4 when a tier has five fights, and `at` throws if the league is shorter than that.
    if (league != Leagues::Beginner) {
        CharacterInfo& gatekeeper = cast.at(GameConstants::fightsPerTier - 1);
        gatekeeper.charType = CharacterType::Miniboss;
        gatekeeper.isTierBoss = true;
    }
    // Set last, so the final fighter is the champion even if a league ended with its first tier.
    cast.back().charType = CharacterType::Champion;
    cast.back().isFinalBoss = true;
    return cast;
}

std::vector<CharacterInfo> HeavyBosses() {
    // Each is typed as a champion, yet the boss flags are set only for leagues.
    return Cast(FirstOf(kLeagueCount), kBossCount, CharacterType::Champion);
}

std::vector<CharacterInfo> ArmWrestlers() {
    // Skips the 35 league rows and the 5 heavyweights, so it starts at row 40, whose ID is O41.
    return Cast(FirstOf(kLeagueCount) + kBossCount, kArmWrestlerCount, CharacterType::Grunt);
}

}  // namespace brawn
