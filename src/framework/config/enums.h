#pragma once

// The game's shared vocabulary. Values are stored as integers and names go into keys and events: keep both.

#include <string_view>

namespace brawn {

/// Which world runs. `MainMenu` is the sandbox with its gym; `VersusMode` is a fight.
enum class GamePlay { MainMenu, VersusMode, SlapMode, SumoMode, ArmWrestleMode, TwerkMode };

enum class GameMode {
    None,
    StoryMode,
    VersusMode,
    TrainingRoom,
    NetworkGame,
    ChallengeMode,
    LevelsMode,
    PortraitMode,
    KnockoutMode,
    Challanges,
};

enum class Leagues { Beginner, Intermediate, Expert, Legendary };
inline constexpr int kLeagueCount = 4;

enum class PriceUnit { Coins, Ads };
enum class UnlockTerm { Coins, Ads };
enum class CharacterType { Player, Grunt, Miniboss, Champion };
enum class PropsCategory { Characters, Kits, HeadGear };
enum class Gender { Male, Female };

std::string_view NameOf(GamePlay value);
std::string_view NameOf(GameMode value);
std::string_view NameOf(Leagues value);

}  // namespace brawn
