#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/render_settings.h"
#include "engine/scene/template.h"

namespace brawn {

/// A place to play in, with its light and its music.
struct StageOptions {
    std::string stageName;
    Template prefab;
    /// When set, a match loads this scene additively instead of building `prefab`.
    std::string stagePath;
    AudioClip music;
    /// Played before a fight of the levels mode.
    Template cutScene;

    bool fog = false;
    RenderSettings::FogMode fogMode = RenderSettings::FogMode::Exponential;
    float density = 0;
    /// For linear fog.
    float fogStartDistance = 0;
    float fogEndDistance = RenderSettings{}.fogEndDistance;
    Color fogColor = RenderSettings{}.fogColor;
    Color ambientColor = RenderSettings{}.ambientLight;
    Sky customSkyBox;
    /// The one that the stage's shadows were baked with.
    Vec3 sunDirection = RenderSettings{}.sunDirection;
};

}  // namespace brawn
