#include "content/characters/coach.h"

#include "battles/tutorial/coach.h"
#include "content/characters/wardrobe.h"
#include "engine/scene/resources.h"

namespace brawn {

void RegisterCoach() {
    Resources::Register(kCoachResource, Portrait({.body = BodyType::Woman,
                                                  .skin = Rgb(0xE3A070),
                                                  .hair = HairStyle::Ponytail,
                                                  .hairColor = Rgb(0xFFD75E),
                                                  .kit = {palette::kPlayer, kWhite, palette::kCoin},
                                                  .muscle = 45,
                                                  .kitStyle = KitStyle::Singlet,
                                                  .headGear = HeadGear::Headband}));
}

}  // namespace brawn
