/*
 * Loads glyphs through FreeType on first request and keeps their advances, ink boxes and letter
 * margins in a map inside one function-local static. GlyphFor fills that map through Measure,
 * which tries the faces in order and falls back to a question mark. Kerning then needs only the
 * stored margins, while RenderDistanceField goes back to the face for a bitmap. A face has one
 * glyph slot, which the next Load from it overwrites, so nothing read from a slot may be held
 * across another Load.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cctype>
#include <map>
#include <string>

#include "engine/assets/assets.h"

namespace brawn::Font {
namespace {

// In order of preference; `Glyph::face` is an index into this list.
constexpr std::array kFiles{"fonts/main.otf", "fonts/fallback.otf"};
constexpr int kPixelsPerEm = DistanceField::kTexelsPerEm * DistanceField::kOversampling;
/// FreeType measures in 64ths of a pixel.
constexpr float kUnitsPerEm = kPixelsPerEm * 64;

/// In ems. Of whatever two letters leave between them beyond the usual gap, a share is closed.
constexpr float kUsualGap = 0.1f;
constexpr float kGapClosed = 0.8f;
constexpr float kMaxKerning = 0.09f;

struct Faces {
    Faces() {
        FT_Init_FreeType(&library);
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            bytes[i] = Assets::Read(kFiles[i]);
            if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes[i].data()),
                                   static_cast<FT_Long>(bytes[i].size()), 0, &faces[i]) != 0) {
                throw AssetError(kFiles[i], "damaged");
            }
            FT_Set_Pixel_Sizes(faces[i], 0, kPixelsPerEm);
        }
    }
    ~Faces() { FT_Done_FreeType(library); }

    FT_GlyphSlot Load(const Glyph& glyph) const {
        const FT_Face face = faces[glyph.face];
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw AssetError(kFiles[glyph.face], "damaged");
        }
        return face->glyph;
    }

    FT_Library library = nullptr;
    // FreeType reads a memory font in place, so these buffers must outlive the faces. The
    // destructor's body closes the library before the members go.
    std::array<std::string, kFiles.size()> bytes;
    std::array<FT_Face, kFiles.size()> faces{};
    std::map<char32_t, Glyph> glyphs;
};

Faces& Loaded() {
    static Faces faces;
    return faces;
}

// The font keeps its kerning in tables that FreeType does not read, so pairs are fitted by their shapes.
void MeasureMargins(Glyph& glyph, float capHeight) {
    const FT_GlyphSlot slot = Loaded().Load(glyph);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    // A band that no ink touches counts as blank for the whole advance.
    glyph.margins.fill(Vec2{glyph.advance});
    const int lastBand = static_cast<int>(glyph.margins.size()) - 1;
    for (int y = 0; y < int(slot->bitmap.rows); y += DistanceField::kOversampling) {
        const float height = float(slot->bitmap_top - y) / kPixelsPerEm / capHeight;
        // Ten bands span the capitals' height: 0.55 of it falls in band 5. Descenders are clamped
        // into band 0, and whatever rises above the capitals into band 9.
        Vec2& margin = glyph.margins[std::clamp(int(height * float(lastBand + 1)), 0, lastBand)];
        for (int x = 0; x < int(slot->bitmap.width); ++x) {
            if (slot->bitmap.buffer[y * slot->bitmap.pitch + x] < 128) continue;
            const float left = float(slot->bitmap_left + x) / kPixelsPerEm;
            margin = glm::min(margin, Vec2{left, glyph.advance - left - 1.0f / kPixelsPerEm});
        }
    }
}

Glyph Measure(char32_t character) {
    for (int face = 0; face < int(kFiles.size()); ++face) {
        Glyph glyph{face, FT_Get_Char_Index(Loaded().faces[face], character)};
        if (glyph.index == 0) continue;
        const FT_Glyph_Metrics& metrics = Loaded().Load(glyph)->metrics;
        const Vec2 corner{metrics.horiBearingX, metrics.horiBearingY - metrics.height};
        glyph.advance = float(metrics.horiAdvance) / kUnitsPerEm;
        glyph.ink = {corner / kUnitsPerEm, (corner + Vec2{metrics.width, metrics.height}) / kUnitsPerEm};
        // H takes the height from its own ink: CapHeight() would look up H, which is not in the
        // map yet, and recurse without end. This step comes last because it loads glyphs again,
        // which overwrites what `metrics` refers to.
        if (character < 0x80 && std::isalpha(int(character)))
            MeasureMargins(glyph, character == U'H' ? glyph.ink.max.y : CapHeight());
        return glyph;
    }
    // The empty glyph ends the recursion when no face has a question mark either.
    return character == U'?' ? Glyph{} : Measure(U'?');
}

}  // namespace

const Glyph& GlyphFor(char32_t character) {
    auto& glyphs = Loaded().glyphs;
    const auto found = glyphs.find(character);
    return (found != glyphs.end() ? found : glyphs.emplace(character, Measure(character)).first)->second;
}

float CapHeight() {
    return GlyphFor(U'H').ink.max.y;
}

float Kerning(const Glyph& left, const Glyph& right) {
    // Margins left at zero mark a glyph that was not measured, such as a digit.
    if (left.margins[0] == Vec2{0} || right.margins[0] == Vec2{0}) return 0;
    float narrowest = INFINITY;
    for (std::size_t band = 0; band < left.margins.size(); ++band) {
        narrowest = std::min(narrowest, left.margins[band].y + right.margins[band].x);
    }
    // A narrowest gap of 0.15 em closes by 0.04; one of 0.3 would close by 0.16 and stops at 0.09.
    // Below 0.1 nothing changes, so letters are never pushed apart.
    return -std::clamp((narrowest - kUsualGap) * kGapClosed, 0.0f, kMaxKerning);
}

DistanceField RenderDistanceField(const Glyph& glyph) {
    const FT_GlyphSlot slot = Loaded().Load(glyph);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    return DistanceField::Of({bitmap.buffer,
                              int(bitmap.width),
                              int(bitmap.rows),
                              bitmap.pitch,
                              {slot->bitmap_left, slot->bitmap_top}});
}

}  // namespace brawn::Font
