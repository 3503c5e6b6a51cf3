/*
 * Copies a stage's look from its options into the current render settings.
 */
#pragma once

#include "framework/config/stage_options.h"

namespace brawn {

/// Gives the world the stage's light, fog and sky.
inline void ApplyLightOf(const StageOptions& stage) {
    // Assigns a whole new set of settings, so one that is not named here goes back to its default
    // instead of lingering from the stage before.
    RenderSettings::Current() = {.fog = stage.fog,
                                 .fogMode = stage.fogMode,
                                 .fogColor = stage.fogColor,
                                 .fogDensity = stage.density,
                                 .fogStartDistance = stage.fogStartDistance,
                                 .fogEndDistance = stage.fogEndDistance,
                                 .ambientLight = stage.ambientColor,
                                 .sunDirection = stage.sunDirection,
                                 .sky = stage.customSkyBox};
}

}  // namespace brawn
