#pragma once

#include <string>

#include "playtest/session.h"

namespace brawn::playtest {

/// Taps the `ordinal`th visible button of that name, dragging it into view first. Throws `Failure` if it is
/// absent, disabled or covered.
void Press(Session& session, const std::string& name, int ordinal = 0);

/// Steers the joystick until the player stands in the trigger of the `ordinal`th object that carries that
/// component, or has been taken over by it. Throws `Failure` after a minute.
void WalkTo(Session& session, const std::string& className, int ordinal = 0);
/// The same to a place on the ground.
void WalkTo(Session& session, Vec2 xz);

}  // namespace brawn::playtest
