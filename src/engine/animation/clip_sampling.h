#pragma once

#include "engine/assets/model.h"

namespace brawn {

class GameObject;

/// The keyed value at `time`; the first and last keys hold beyond the ends. There must be a key.
Vec3 Sample(const Clip::Keys<Vec3>& keys, float time);
Quat Sample(const Clip::Keys<Quat>& keys, float time);

/// `rest`, with every part that the track keys replaced by its value at `time`.
Transform Sample(const Clip::Track& track, float time, Transform rest);

/// The clip's own time after playing for `seconds`: a loop wraps, any other clip holds at its ends.
float WrapTime(double seconds, float duration, bool loop);

/// Poses the objects below `root` at once, as they are after `time` seconds of the clip. Tracks that name no
/// object are skipped. This searches by name on every call: it is for stills, an `Animator` is for play.
void ApplyClip(const Clip& clip, float time, GameObject& root);

}  // namespace brawn
