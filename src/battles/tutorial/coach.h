#pragma once

#include <string>

#include "framework/ui_kit/place.h"

namespace brawn {

class GameObject;
class Text;

/// The resource, a `PropPicture`, that shows the coach of the bouts' lessons.
inline constexpr const char* kCoachResource = "tutorial/coach";

/// The coach's card with her words beside it; 1000 x 330 unless the place is sized. Returns the words.
Text& AddCoach(GameObject& parent, const kit::Place& place, std::string line);

}  // namespace brawn
