#pragma once

#include <string>

namespace brawn {

enum class ChallangesType { None, Jumps, Kicks, Punches, Health, Weapon, Combo, Timer, Rounds, Dash };

/// One condition of a challenge.
struct ChallangeInfo {
    ChallangesType challangeType = ChallangesType::None;
    /// Its line on the drone.
    int index = 0;
    /// The count or the seconds that are left.
    int challangeCondition = 0;
    std::string message;
    std::string endMessage;
    /// It has been met.
    bool status = false;
};

}  // namespace brawn
