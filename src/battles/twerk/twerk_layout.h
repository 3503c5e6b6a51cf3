#pragma once

namespace brawn {

class GameObject;
class TwerkBattle;
class TwerkGameManager;

/// The duel's canvas under `root`, with its stats and its needle, all wired to the two.
void AddTwerkHud(GameObject& root, TwerkGameManager& game, TwerkBattle& battle);

}  // namespace brawn
