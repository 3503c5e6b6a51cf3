/*
 * Paints one face for a mood and a body type. Each mood is a fixed sequence of eyes, brows and
 * mouth, built from a few shared parts. Later calls lie over earlier ones, so whites come before
 * irises and tears before the closed eye. What comes in pairs is drawn at positive x and mirrored
 * by `FacePaint::BothSides`.
 */
#include "art/characters/faces.h"

#include "art/characters/face_paint.h"
#include "art/characters/head.h"

namespace brawn::art {
namespace {

constexpr Color kLine = Rgb(0x2B1B2E);
constexpr Color kIris = Rgb(0x8A5226);
constexpr Color kThroat = Rgb(0x6E1B33);
constexpr Color kTongue = Rgb(0xFF6F82);
constexpr Color kLips = Rgb(0xD93A5C);
constexpr Color kTears = Rgb(0x7FD8FF);
constexpr Vec2 kEye{0.066f, 0.002f};
constexpr Vec2 kEyeRadii{0.036f, 0.04f};

class Face {
public:
    explicit Face(BodyType type) : paint_(Skull(type)), feminine_(type == BodyType::Woman) {}

    // Call it once for each `Face`, since `Finish` moves the mesh out.
    Mesh Draw(Mood mood) {
        switch (mood) {
            case Mood::Neutral: Neutral(); break;
            case Mood::Angry: Angry(); break;
            case Mood::Cry: Cry(); break;
            case Mood::Cheer: Cheer(); break;
            case Mood::Intro: Intro(); break;
        }
        return paint_.Finish();
    }

private:
    /// `lid` is the height of the upper lid over the eye's middle; a positive `slope` drops it toward the
    /// nose.
    void OpenEye(float side, float lid, float slope, float iris) {
        // The angry lid, 0.017 with a slope of 0.5, ends up at a height of 0.037 over the outer
        // corner and 0.001 over the inner one.
        const Patch white = Patch::Oval(kEye, kEyeRadii).Under(kEye + Vec2{0, lid}, slope);
        const Vec2 gaze = kEye + Vec2{-0.005f, 0};
        paint_.FillOutlined(white, kWhite, 0.003f, kLine);
        paint_.Fill(Patch::Oval(gaze, Vec2{1, 1.15f} * iris).Inside(white), kIris);
        paint_.Fill(Patch::Oval(gaze, Vec2{0.66f, 0.78f} * iris).Inside(white), kLine);
        // Multiplying by `side` undoes the mirroring, so the glint sits toward positive x in both
        // eyes.
        paint_.Fill(Patch::Oval(gaze + Vec2{0.36f * side, 0.4f} * iris, Vec2{0.3f * iris}).Inside(white),
                    kWhite);
        Patch lashes = white;
        lashes.bottom = white.top;
        // Holds `white` by reference, so these lashes must not outlive this call.
        lashes.top = [&](float x) { return white.top(x) + 0.009f; };
        paint_.Fill(lashes, kLine);
        if (!feminine_) return;
        const auto onLid = [&](float x) { return Vec2{kEye.x + x, white.top(kEye.x + x)}; };
        paint_.Stroke(onLid(0), onLid(0.03f), onLid(0.03f) + Vec2{0.022f, 0.01f}, 0.012f, 0.005f, kLine);
    }

    void Brow(float inner, float middle, float outer) {
        const float width = feminine_ ? 0.011f : 0.022f;
        // `middle` only pulls on the curve: the neutral heights 0.072, 0.086 and 0.062 put the
        // brow's middle at 0.0765.
        paint_.Stroke({0.028f, inner}, {0.068f, middle}, {0.106f, outer}, width, width * 0.65f, kLine);
    }

    void Mouth(const Patch& opening, Color inside) {
        paint_.FillOutlined(opening, inside, feminine_ ? 0.007f : 0.005f, feminine_ ? kLips : kLine);
    }

    void OpenMouth(const Patch& opening) {
        Mouth(opening, kThroat);
        // Centred on the lower edge, so only the tongue's upper half shows. The opening has to
        // span x = 0.
        paint_.Fill(Patch::Oval({0, opening.bottom(0)}, {0.034f, 0.026f}).Inside(opening), kTongue);
        Patch teeth = opening;
        // A level edge, 0.016 under the middle of the upper lip. Where the lip arches, as in
        // `Cry`, the teeth end before the corners, because `Inside` trims the ends.
        teeth.bottom = [top = opening.top(0)](float) { return top - 0.016f; };
        paint_.Fill(teeth.Inside(opening), kWhite);
    }

    void Neutral() {
        paint_.BothSides([&](float side) {
            // From the high town camera level brows would read as a frown, so they rise toward the nose.
            OpenEye(side, 0.033f, -0.06f, 0.026f);
            Brow(0.072f, 0.086f, 0.062f);
        });
        const float width = feminine_ ? 0.043f : 0.06f;
        Mouth(Patch::Crescent({-width, -0.098f}, {width, -0.095f}, 0.013f, 0.044f), kWhite);
    }

    void Angry() {
        paint_.BothSides([&](float side) {
            OpenEye(side, 0.017f, 0.5f, 0.018f);
            Brow(0.014f, 0.036f, 0.06f);
        });
        // The negative sag arches the upper edge, so in the middle the mouth runs from -0.152 up
        // to -0.1.
        const Patch teeth = Patch::Crescent({-0.06f, -0.14f}, {0.06f, -0.14f}, -0.04f, 0.012f);
        Mouth(teeth, kWhite);
        paint_.Stroke({-0.052f, -0.134f}, {0, -0.118f}, {0.052f, -0.134f}, 0.004f, 0.004f, kLine);
        for (const float x : {-0.028f, 0.0f, 0.028f}) {
            paint_.Stroke({x, teeth.bottom(x)}, {x, -0.125f}, {x, teeth.top(x)}, 0.003f, 0.003f, kLine);
        }
    }

    void Cry() {
        paint_.BothSides([&](float) {
            paint_.Stroke({0.082f, -0.016f}, {0.098f, -0.05f}, {0.092f, -0.11f}, 0.022f, 0.034f, kTears);
            // This line and the next leave one inner point and spread outward, which makes a
            // squeezed eye.
            paint_.Stroke({0.036f, -0.002f}, {0.07f, 0.002f}, {0.104f, -0.014f}, 0.014f, 0.011f, kLine);
            paint_.Stroke({0.036f, -0.002f}, {0.06f, 0.02f}, {0.094f, 0.026f}, 0.014f, 0.009f, kLine);
            Brow(0.082f, 0.06f, 0.052f);
        });
        OpenMouth(Patch::Crescent({-0.054f, -0.158f}, {0.054f, -0.158f}, -0.062f, 0.004f));
    }

    void Cheer() {
        paint_.BothSides([&](float) {
            // The control point is at 0.058, but the arch itself peaks at 0.026.
            paint_.Stroke({0.034f, -0.006f}, {0.066f, 0.058f}, {0.1f, -0.006f}, 0.014f, 0.014f, kLine);
            Brow(0.074f, 0.096f, 0.076f);
        });
        OpenMouth(Patch::Crescent({-0.066f, -0.09f}, {0.066f, -0.09f}, 0.006f, 0.076f));
    }

    // One brow up and a lopsided grin: he thinks he has already won.
    void Intro() {
        paint_.BothSides([&](float side) {
            // Both branches paint the same number of layers, as `BothSides` carries on from the
            // left's count.
            if (side > 0) {
                OpenEye(side, 0.03f, 0.1f, 0.022f);
                Brow(0.066f, 0.098f, 0.074f);
            } else {
                OpenEye(side, 0.01f, 0.18f, 0.022f);
                Brow(0.028f, 0.04f, 0.048f);
            }
        });
        // The higher corner lies at positive x, below the raised brow, and the stroke after it
        // creases that corner.
        Mouth(Patch::Crescent({-0.042f, -0.12f}, {0.068f, -0.092f}, 0.008f, 0.038f), kWhite);
        paint_.Stroke({0.06f, -0.082f}, {0.076f, -0.085f}, {0.081f, -0.1f}, 0.005f, 0.005f, kLine);
    }

    FacePaint paint_;
    bool feminine_;
};

}  // namespace

Mesh FaceMesh(Mood mood, BodyType type) {
    return Face{type}.Draw(mood);
}

}  // namespace brawn::art
