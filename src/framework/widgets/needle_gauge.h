#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

class Animation;

/// A dial whose needle swings from side to side: the nearer the centre it is stopped, the stronger the blow.
/// It swings from one side whenever it is shown. A behaviour on the same object hears `kCentreEvent`.
class NeedleGauge final : public Component {
public:
    /// Degrees to either side.
    static constexpr float kSwing = 40;
    /// The animation event sent each time the needle passes the centre.
    static constexpr const char* kCentreEvent = "CheckTut";

    /// Plays the swing, "PowerBarAnim3D".
    Ref<Animation> animation;
    /// Child 0. It turns about z.
    Ref<GameObject> needle;
    /// At the needle's point, and where that point is when the needle stands in the centre.
    Ref<GameObject> tip;
    Ref<GameObject> sweetSpot;
    /// Empty until `Show`.
    Ref<Text> PowerText;

    /// `max` at 0 degrees, falling in whole per cents to `min` at `kSwing` or more. Takes 0..360 or signed.
    static int PowerAt(float degrees, int min, int max);

    /// Signed degrees from the centre.
    float Angle() const;
    /// The power under the needle now, which it also shows.
    int Read(int min, int max);
    void Show(int power);

    /// Adds to the swings there and back in a second, of which there are 0.5 at first and 15 at most.
    void SpeedUp(float swingsPerSecond);
    /// From one side.
    void Play();
    /// Leaves the needle where it is.
    void Stop();
    /// Stops with the needle dead in the centre, however far past it this tick has carried it.
    void StopAtCentre();
    /// From where it was stopped.
    void Resume();
    bool IsSwinging() const;
};

/// An object named "PowerBar" of 640 x 440 under a canvas. It lets taps through.
NeedleGauge& AddNeedleGauge(GameObject& parent, const kit::Place& place);

}  // namespace brawn
