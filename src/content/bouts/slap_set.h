#pragma once

// What a slap duel is made of. The table stands on the origin and the two face each other along x, in profile
// to a camera at -z.

#include <string>
#include <vector>

#include "content/characters/character_look.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/template.h"

namespace brawn::slap_set {

struct Spot {
    Vec3 position{0};
    float yaw = 0;
};

/// The clips bring the palm to the cheek at exactly this distance.
inline constexpr Spot kPlayerSpot{{-2.3f, 0, 0}, 90};
inline constexpr Spot kEnemySpot{{2.3f, 0, 0}, -90};
inline constexpr float kCheekHeight = 6.3f;

/// For both sides. It starts in "WaitingForGetSlap" and stays there for half a second, so that a reset
/// animator is seen waiting. Left alone it moves between that and "ReadyForSlap" as "WaitForSlap" says.
///
/// "StartSlap" plays a slap chosen by "SlapPower" and "SlapNumber", which sends "SlapHit" and then
/// "RotateBackCam", once each. The slapper gloats or sulks, then stays in "WaitingForGetSlap" until
/// "SlapPower" is 0 again; with "IsOpponentDead" it celebrates for ever instead. "StartGettingSlapped" plays
/// a reaction that ends in a daze, which lasts until it is cleared. "Flying" is for `Play`, and has no way
/// out.
AnimatorController SlapperController();
/// Takes "ShouldCheer", "Applause", "Victory" and "Defeat", each with its number.
AnimatorController SpectatorController();

/// Its top is 3 high: a loser lands on it.
Template WoodTable();

struct Spectator {
    CharacterLook look;
    Spot spot;
};
/// The few who stand behind the table, to be made with `BuildCharacter`.
std::vector<Spectator> Spectators();

// Sound files.
std::vector<std::string> Slaps();
std::vector<std::string> Cheers();
std::vector<std::string> Wins();
std::vector<std::string> Loses();

}  // namespace brawn::slap_set
