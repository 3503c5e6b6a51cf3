#pragma once

#include <span>
#include <string>

namespace brawn {

struct DeviceInfo {
    /// With its version, such as "Android OS 12".
    std::string operatingSystem = "Linux";
    std::string model = "Desktop";
    int systemMemoryMb = 8192;
    int graphicsMemoryMb = 2048;
    /// From 0 to 1.
    float batteryLevel = 1;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() const = 0;
    /// Through any network.
    virtual bool IsOnline() const = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Does nothing on a device without a motor.
    virtual void Vibrate(int milliseconds) = 0;
    /// Milliseconds of waiting and of buzzing, by turns, beginning with a wait. A motor that cannot follow a
    /// rhythm buzzes once, for as long as all the buzzing together.
    virtual void VibratePattern(std::span<const int> pattern) {
        int buzzing = 0;
        for (std::size_t step = 1; step < pattern.size(); step += 2) buzzing += pattern[step];
        if (buzzing > 0) Vibrate(buzzing);
    }
};

}  // namespace brawn
