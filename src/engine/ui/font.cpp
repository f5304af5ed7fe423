/*
 * Finds fonts with fontconfig and reads and draws their glyphs with FreeType. A single
 * FontLibrary, made on first use, keeps the open faces, and a Glyph names its face by index in
 * that list, so Rasterize takes only glyphs that came from Find or FindIcon. Lookups are
 * remembered per character, per font query and per file. Pictures are not kept here: each
 * Rasterize draws anew.
 */
#include "engine/ui/font.h"

#include <map>
#include <memory>
#include <unordered_map>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/assets.h"

namespace nm {
namespace {

constexpr const char* TextFamily = "Roboto Condensed";
constexpr const char* IconFamily = "Material Design Icons";
// Indexed by Typeface, so the order must follow that enum.
constexpr const char* TypefaceStyles[] = {"Bold", "Bold Italic", "Regular"};
// FreeType gives sizes and lengths in 64ths of a pixel, and matrix entries in 16.16 fixed point.
constexpr float Subpixels = 64;
constexpr FT_Fixed FixedOne = 0x10000;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Empty when there is no pattern or no such field. The text belongs to the pattern, hence the
// copy.
std::string Field(const Pattern& pattern, const char* name) {
    FcChar8* value = nullptr;
    const bool found = pattern && FcPatternGetString(pattern.get(), name, 0, &value) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(value) : "";
}

// Opens each font file once, and remembers where each character was found.
class FontLibrary {
public:
    FontLibrary() : config(FcInitLoadConfigAndFonts()) {
        if (!config || FT_Init_FreeType(&freeType)) throw AssetError{"The font system cannot be started"};
    }
    ~FontLibrary() {
        // Closes the faces as well, so they are not released one by one.
        FT_Done_FreeType(freeType);
        FcConfigDestroy(config);
    }

    Glyph Find(Typeface typeface, char32_t character) {
        // The three typefaces fit in the low two bits: 'A' (0x41) in BoldItalic (1) gives 0x105.
        const auto [entry, isNew] = glyphs.try_emplace(character << 2 | static_cast<uint32_t>(typeface));
        if (isNew) entry->second = Search(typeface, character);
        return entry->second;
    }

    std::optional<Glyph> FindIcon(const std::string& name) {
        const uint16_t face = Required(IconFamily, "Regular");
        const FT_UInt index = FT_Get_Name_Index(faces[face], name.c_str());
        // FreeType answers 0 for a name that the font lacks.
        return index ? std::optional{Measure(face, index)} : std::nullopt;
    }

    FT_Library freeType = nullptr;
    // Only ever appended to, since glyphs hold indices into it.
    std::vector<FT_Face> faces;

private:
    Glyph Search(Typeface typeface, char32_t character) {
        const uint16_t own = Required(TextFamily, TypefaceStyles[static_cast<int>(typeface)]);
        if (const FT_UInt index = FT_Get_Char_Index(faces[own], character)) return Measure(own, index);
        // For U+4E2D the query ends in charset=4e2d.
        const auto other = Open(Match(fmt::format("sans:bold:scalable=true:charset={:x}", uint32_t{character})));
        // Fontconfig returns the nearest font even if it lacks the character, so the face is asked
        // again. Failing that, glyph 0 of the typeface, its sign for a missing character, is used.
        const FT_UInt index = other ? FT_Get_Char_Index(faces[*other], character) : 0;
        return index ? Measure(*other, index) : Measure(own, 0);
    }

    Glyph Measure(uint16_t face, FT_UInt index) const {
        FT_Fixed advance = 0;
        // Unscaled, the advance is in font units: 1024 in a font of 2048 to the em is 0.5 em, good
        // for every size.
        FT_Get_Advance(faces[face], index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / faces[face]->units_per_EM};
    }

    uint16_t Required(const std::string& family, const std::string& style) {
        const std::string query = family + ":style=" + style;
        if (const auto known = required.find(query); known != required.end()) return known->second;
        const Pattern match = Match(query);
        // The nearest match may be some other family, so the name is compared before the font is
        // accepted.
        const auto face = Field(match, FC_FAMILY) == family ? Open(match) : std::nullopt;
        if (!face) throw AssetError{fmt::format("The font {} {} is not installed", family, style)};
        return required[query] = *face;
    }

    Pattern Match(const std::string& query) const {
        const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy};
        // Fontconfig needs both substitutions done on a pattern before it is matched.
        FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        return {FcFontMatch(config, wanted.get(), &result), FcPatternDestroy};
    }

    std::optional<uint16_t> Open(const Pattern& font) {
        const std::string file = Field(font, FC_FILE);
        // Several queries can lead to the same file, which then shares one face.
        if (const auto known = opened.find(file); known != opened.end()) return known->second;
        FT_Face face = nullptr;
        if (FT_New_Face(freeType, file.c_str(), 0, &face) || !FT_IS_SCALABLE(face)) return std::nullopt;
        faces.push_back(face);
        return opened[file] = static_cast<uint16_t>(faces.size() - 1);
    }

    FcConfig* config;
    std::map<std::string, uint16_t> required;
    std::map<std::string, uint16_t> opened;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

FontLibrary& library() {
    static FontLibrary instance;
    return instance;
}

void Widen(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library().freeType, &stroker)) return;
    FT_Stroker_Set(stroker, RoundToInt(pixels * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, which is the shape grown by the radius. It replaces the shape
    // and frees the old one. If no stroker could be made, the shape stays as it was.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& coverage = rendered.bitmap;
    GlyphImage image{Bitmap{Size{coverage.width, coverage.rows}, Colors::White}, {rendered.left, rendered.top}};
    for (int y = 0; y < image.bitmap.size.y; ++y) {
        // Rows lie pitch bytes apart, which need not equal the width.
        for (int x = 0; x < image.bitmap.size.x; ++x) image.bitmap.at(x, y).a = coverage.buffer[y * coverage.pitch + x];
    }
    return image;
}

}  // namespace

Glyph Fonts::Find(Typeface typeface, char32_t character) {
    return library().Find(typeface, character);
}

std::optional<Glyph> Fonts::FindIcon(const std::string& name) {
    return library().FindIcon(name);
}

GlyphImage Fonts::Rasterize(const Glyph& glyph, const GlyphRaster& raster) {
    const FT_Face face = library().faces[glyph.face];
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so 32 pixels per em is passed as 2048. The size is
    // set on the shared face, hence anew for each call. Embedded bitmaps are refused because the
    // stroker and the stretch need outlines.
    if (FT_Set_Char_Size(face, 0, RoundToInt(raster.pixelsPerEm * Subpixels), 72, 72) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    // Before the stretch, so that the outline is stretched along with the glyph: 2 pixels at an
    // oversampling of 3 become 6 across and stay 2 down.
    if (raster.outline > 0) Widen(shape, raster.outline);
    FT_Matrix stretch{raster.oversampling * FixedOne, 0, 0, FixedOne};
    FT_Glyph_Transform(shape, &stretch, nullptr);

    GlyphImage image;
    // On success the bitmap replaces the shape, on failure the shape remains. Either way one glyph
    // is left to free below.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace nm
