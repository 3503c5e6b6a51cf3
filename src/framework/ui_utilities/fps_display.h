#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brawn {

class Text;

/// Frames counted over an interval of scaled time, so that a slowed game reads as a slow one.
struct FrameRateCounter {
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0.5f;

    /// Counts one frame. True when an interval is over, with its rate in `rate`. A paused frame takes no
    /// time, so it says nothing about the rate and is not counted.
    bool Count(float frameTime, float timeScale, float& rate);
};

/// A frame-rate readout, with a median that creeps towards the latest reading.
class FPSDisplay final : public Component {
public:
    /// Seconds between readings.
    float updateInterval = 0.5f;
    /// Shows the median instead of the latest reading.
    bool showMedian = false;
    /// How fast the median follows, as a share of the average.
    float medianLearnrate = 0.05f;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage();

    /// Counts one frame of `frameTime` seconds at `timeScale`; true when it made a new reading.
    bool Count(float frameTime, float timeScale);
    /// "60.00 FPS (16.7 ms)" for the shown value.
    std::string Readout() const;

    void Start() override;
    void Update() override;

private:
    FrameRateCounter counter_;
    float currentFPS = 0;
    float median = 0;
    float average = 0;
    Ref<Text> text_;
};

/// Puts a frame-rate readout in the top left corner, over everything, or takes it away. For the debug panel.
void ToggleFpsReadout();

}  // namespace brawn
