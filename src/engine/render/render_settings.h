#pragma once

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace brawn {

/// The backdrop: a gradient by how far up the eye looks.
struct Sky {
    Color zenith = Rgb(0x1E9BFF);
    Color horizon = Rgb(0xC9F0FF);
    Color ground = Rgb(0x9FDDF5);
};

/// The light and the air of the world. Every run starts on a sunny day.
struct RenderSettings {
    enum class FogMode {
        /// What is left of a colour at distance d is exp(-density * d).
        Exponential,
        /// Clear up to the start distance, and solid from the end distance on.
        Linear,
    };

    bool fog = false;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor = Rgb(0xC9F0FF);
    float fogDensity = 0.004f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    /// Multiplies a surface that faces away from the sun.
    Color ambientLight = Rgb(0xA69FD2);
    /// Multiplies a surface that faces it.
    Color sunColor = Rgb(0xFFFAEC);
    /// The way the light travels.
    Vec3 sunDirection{0.45f, -0.78f, -0.43f};

    Sky sky;

    static RenderSettings& Current() {
        static auto& current = PerRun<RenderSettings>();
        return current;
    }
};

}  // namespace brawn
