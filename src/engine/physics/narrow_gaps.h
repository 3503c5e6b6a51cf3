#pragma once

namespace brawn {

class GameObject;

/// Fills each gap narrower than `width` between still, solid things below `scenery` that stand in the way of
/// a body up to `height` over it. The filling is the shape of the two things round their nearest points, so
/// a body wider than the gap slides along them rather than wedging itself in. Things that are hidden or
/// switched off later keep their filling: only what stands for good belongs below `scenery`.
void CloseNarrowGaps(GameObject& scenery, float width, float height);

}  // namespace brawn
