#pragma once

namespace brawn {

class SumoFight;

/// Builds the bout's interface under it, and wires it in.
void AddSumoHud(SumoFight& fight);

}  // namespace brawn
