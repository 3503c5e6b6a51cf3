/*
 * Registers the tutorial coach's portrait, built from a fixed look, under `kCoachResource`.
 */
#include "content/characters/coach.h"

#include "battles/tutorial/coach.h"
#include "content/characters/character.h"
#include "content/characters/wardrobe.h"
#include "engine/scene/resources.h"

namespace brawn {

void RegisterCoach() {
    // A muscle of 45 is shown as it is; only a look with 0 is pictured at 70.
    PropPicture picture = Portrait({.body = BodyType::Woman,
                                    .skin = Rgb(0xE3A070),
                                    .hair = HairStyle::Ponytail,
                                    .hairColor = Rgb(0xFFD75E),
                                    .kit = {palette::kPlayer, kWhite, palette::kCoin},
                                    .muscle = 45,
                                    .kitStyle = KitStyle::Singlet,
                                    .headGear = HeadGear::Headband});
    // Head and shoulders only.
    picture.frame = {Vec3{-0.2f, 1.3f, -0.1f} * kCharacterScale, Vec3{0.2f, 1.92f, 0.1f} * kCharacterScale};
    // The closer frame has to be in place before this.
    Resources::Register(kCoachResource, picture);
}

}  // namespace brawn
