#pragma once

#include <functional>
#include <string>

namespace brawn {

class GameObject;

/// Fills in an object that is not live yet: adds its components and children and wires them together.
using Builder = std::function<void(GameObject&)>;

/// The recipe for an object. An empty one stands for "no template" and tests false.
struct Template {
    /// Given to every instance.
    std::string name;
    Builder build;

    explicit operator bool() const { return build != nullptr; }
};

}  // namespace brawn
