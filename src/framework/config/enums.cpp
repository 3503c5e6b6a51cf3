/*
 * Turns three shared enums into names by using each value as an index, so a table must keep its
 * enum's order and count.
 */
#include "framework/config/enums.h"

#include <array>

namespace brawn {

std::string_view NameOf(GamePlay value) {
    constexpr std::array kNames{"MainMenu", "VersusMode",     "SlapMode",
                                "SumoMode", "ArmWrestleMode", "TwerkMode"};
    // An integer cast from outside the enum makes `at` throw `std::out_of_range` rather than read
    // past the table.
    return kNames.at(static_cast<std::size_t>(value));
}

std::string_view NameOf(GameMode value) {
    constexpr std::array kNames{"None",          "StoryMode",  "VersusMode",   "TrainingRoom", "NetworkGame",
                                "ChallengeMode", "LevelsMode", "PortraitMode", "KnockoutMode", "Challanges"};
    return kNames.at(static_cast<std::size_t>(value));
}

std::string_view NameOf(Leagues value) {
    constexpr std::array kNames{"Beginner", "Intermediate", "Expert", "Legendary"};
    return kNames.at(static_cast<std::size_t>(value));
}

}  // namespace brawn
