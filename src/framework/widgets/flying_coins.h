#pragma once

#include <functional>

namespace brawn {

class GameObject;

/// Bursts `count` coins out of one element and sends them, one after another and chinking, to another. They
/// are drawn on top of `layer`, and end with it. `onLanded` is told what share has arrived, 1 with the last.
void FlyCoins(GameObject& layer, const GameObject& from, const GameObject& to, int count,
              std::function<void(float)> onLanded);

}  // namespace brawn
