#pragma once

#include "engine/core/math.h"
#include "framework/config/enums.h"
#include "framework/palette.h"

namespace brawn {

enum class BodyType { Fighter, Heavy, Woman };

/// In the order of the children of a character's "Hair" node. Every body has them all.
enum class HairStyle { Quiff, Spikes, Mohawk, Afro, Lumberjack, Strongman, TopKnot, Ponytail, Bob };
inline constexpr int kHairStyleCount = 9;

/// What is worn over the plain sports kit, in the look's `KitColors`.
enum class KitStyle { Plain, Singlet, Champion, Karate, Tuxedo, Hero };
inline constexpr int kKitStyleCount = 6;

enum class HeadGear { Bare, Cap, Headband, Viking, Cowboy, TopHat, Crown };
inline constexpr int kHeadGearCount = 7;

/// A trademark that stays on under any head gear.
enum class FaceDetail { None, Shades, Hoops, EyePatch, WarPaint, Monocle };

/// The material slots of a character's "Body" mesh.
enum BodySlot : int { kSkinSlot, kKitSlot, kTrimSlot, kShoeSlot, kBodySlotCount };

struct KitColors {
    /// The shorts, and the top if there is one.
    Color main = palette::kPlayer;
    /// Waistband, stripes, wristbands, socks and soles.
    Color trim = kWhite;
    Color shoes = palette::kDanger;
};

/// Everything that tells one character from another. The default is the hero on his first day.
struct CharacterLook {
    BodyType body = BodyType::Fighter;
    Color skin = Rgb(0xFFBE8F);
    HairStyle hair = HairStyle::Quiff;
    Color hairColor = Rgb(0x8A4A26);
    KitColors kit;
    /// The weight of blend shape 0: 0 is lanky, 60 athletic, 140 huge.
    float muscle = 0;
    KitStyle kitStyle = KitStyle::Plain;
    HeadGear headGear = HeadGear::Bare;
    FaceDetail detail = FaceDetail::None;
};

inline Gender GenderOf(const CharacterLook& look) {
    return look.body == BodyType::Woman ? Gender::Female : Gender::Male;
}

}  // namespace brawn
