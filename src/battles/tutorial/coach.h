#pragma once

namespace brawn {

/// The resource, a `PropPicture`, that shows the coach of the bouts' lessons.
inline constexpr const char* kCoachResource = "tutorial/coach";

}  // namespace brawn
