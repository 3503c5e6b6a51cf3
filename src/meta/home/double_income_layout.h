#pragma once

namespace brawn {

class DefaultMainMenu;
class GameObject;

/// The bubble that offers double income, its pop-up and its timer, all hidden. `root` covers the screen.
void AddDoubleIncome(GameObject& root, DefaultMainMenu& home);

}  // namespace brawn
