#include "engine/render/surface_shader.h"

#include "engine/render/view.h"

namespace brawn {
namespace {

/// Where a figure's key light comes from, in the camera's axes: above the left shoulder.
constexpr Vec3 kPortraitLight{-0.5f, 0.62f, -0.6f};
/// How much of the key light follows the real sun. A figure never stands in its own shade.
constexpr float kSunShare = 0.3f;

/// The density, the start and the slope. The mode that is not in use gets values that hide nothing.
Vec3 FogCurve(const RenderSettings& settings) {
    if (settings.fogMode == RenderSettings::FogMode::Exponential) return {settings.fogDensity, 0, 0};
    constexpr float kThinnestBank = 0.01f;
    return {0, settings.fogStartDistance,
            1 / std::max(settings.fogEndDistance - settings.fogStartDistance, kThinnestBank)};
}

}  // namespace

const gl::Program& SurfaceShader::Use(Kind kind, const View& view, const Material& material, bool mirrored) {
    const RenderSettings& settings = view.settings;
    auto& program = programs_[int(kind)][settings.fog];
    if (!program) {
        constexpr const char* kNames[] = {"UNLIT", "SCENERY", "FIGURE", "OUTLINE"};
        const std::string fog = settings.fog ? "#define FOG\n" : "";
        program = std::make_unique<gl::Program>("surface", fog + "#define " + kNames[int(kind)]);
    }
    program->Use();
    program->Set("uColor", material.color);
    program->Set("uFlush", Clamp01(material.flush));
    program->Set("uFlash", WithAlpha(material.flashColor, Clamp01(material.flash)));
    program->Set("uCover", material.blend == Material::Blend::Additive ? 0.0f : 1.0f);
    program->Set("uSun", Vec3{settings.sunColor});
    program->Set("uAmbient", Vec3{settings.ambientLight});
    if (settings.fog) {
        program->Set("uFogColor", Vec3{settings.fogColor});
        program->Set("uFogCurve", FogCurve(settings));
    }

    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    // The world is left-handed, so the outside of a triangle runs clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    return *program;
}

void SurfaceShader::UseScenery(const View& view, const Material& material, const Mat4& toWorld) {
    // Most pieces of a town share one look and one place, and the driver pays for every uniform it is given.
    const SceneryState state{&view,          material.color, material.flashColor,  material.flush,
                             material.flash, material.unlit, material.doubleSided, material.blend,
                             toWorld};
    if (lastScenery_ == state) return;
    lastScenery_ = state;
    const glm::mat3 axes{toWorld};
    const auto& program =
        Use(material.unlit ? Kind::Unlit : Kind::Scenery, view, material, glm::determinant(axes) < 0);
    program.Set("uToClip", view.worldToClip * toWorld);
    if (material.unlit) return;
    program.Set("uNormalMatrix", Mat4{glm::transpose(glm::inverse(axes))});
    program.Set("uToSun", -Normalized(view.settings.sunDirection));
}

void SurfaceShader::UseFigure(const View& view, const Material& material, bool mirrored) {
    Forget();
    const auto& program = Use(material.unlit ? Kind::Unlit : Kind::Figure, view, material, mirrored);
    const Vec3 toSun = view.worldToView * Vec4{-Normalized(view.settings.sunDirection), 0};
    program.Set("uToClip", view.worldToClip);
    program.Set("uNormalMatrix", view.worldToView);
    program.Set("uToSun", Normalized(Lerp(kPortraitLight, toSun, kSunShare)));
}

void SurfaceShader::UseOutline(const View& view, float width) {
    Forget();
    const auto& program = Use(Kind::Outline, view, {.doubleSided = true}, false);
    program.Set("uToClip", view.worldToClip);
    program.Set("uEye", view.eye);
    program.Set("uOutlineWidth", width);
}

}  // namespace brawn
