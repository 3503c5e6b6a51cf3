#pragma once

// Whether the texts on the screen can all be read. Nothing here changes the game, or draws.

#include <string>
#include <vector>

#include "playtest/commands.h"

namespace brawn::playtest {

/// What stops a player reading: texts that overlap, run off the screen or out of their frame, texts in the
/// world under a button or the guide arrow, and boards laid over part of a meter. Each names the texts. None
/// when all can be read. Two copies of one text may overlap, unless `copiesApart`: numbers that pop up one
/// after another must then stand clear.
std::vector<std::string> Illegible(bool copiesApart = false);
/// Every text that `Texts` lists in the interface, with the box round its letters: `{"text", "x", "y", "w",
/// "h", "world"}`, x and y its centre in window pixels from the top left.
Json TextRects();
/// Fails, naming them, if anything is illegible.
void CheckLegible(Session& session, bool copiesApart);

}  // namespace brawn::playtest
