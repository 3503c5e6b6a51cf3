#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace brawn {

class View;

/// The variants of the toon shader, each compiled when it is first needed.
class SurfaceShader {
public:
    /// For a mesh given in its own space. Sets nothing if the last call set the same, with nothing between.
    void UseScenery(const View& view, const Material& material, const Mat4& toWorld);
    /// After another shader or other culling, the next call sets everything again.
    void Forget() { lastScenery_.reset(); }
    /// For a character, given in the world's space: finer light, with a rim and a gloss.
    void UseFigure(const View& view, const Material& material, bool mirrored);
    /// For the ribbon of ink round a figure, `width` units thick.
    void UseOutline(const View& view, float width);

private:
    enum class Kind { Unlit, Scenery, Figure, Outline };

    const gl::Program& Use(Kind kind, const View& view, const Material& material, bool mirrored);

    /// By kind, without and with fog.
    std::unique_ptr<gl::Program> programs_[4][2];

    struct SceneryState {
        const View* view;
        Color color, flashColor;
        float flush, flash;
        bool unlit, doubleSided;
        Material::Blend blend;
        Mat4 toWorld;

        bool operator==(const SceneryState&) const = default;
    };
    std::optional<SceneryState> lastScenery_;
};

}  // namespace brawn
