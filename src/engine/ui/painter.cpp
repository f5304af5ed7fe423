#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/graphic.h"

namespace nm {
namespace {

constexpr int GlyphOversampling = 2;
// Larger glyphs are smooth enough without.
constexpr float LargestOversampledEm = 72;
// A glyph raster may be this share of the atlas's side at most while its text grows larger than at rest; past it,
// the glyph is drawn from its raster at rest. A count-down's stamp would otherwise fill a fifth of the atlas for a few
// frames.
constexpr float LargestGrownGlyphShare = 8;
// Lengths in the atlas's keys count in quarter pixels.
constexpr float KeySteps = 4;
// A plain area of this many pixels is worth a draw call of its own, without a texture.
constexpr float LargeArea = 60'000;
constexpr float DegreesPerArcSegment = 4;

float Quantized(float pixels) {
    return std::round(pixels * KeySteps) / KeySteps;
}

int KeyOf(float pixels) {
    return RoundToInt(pixels * KeySteps);
}

// A scale that is being animated must not fill the atlas with every size on the way.
float RasterScale(float scale) {
    return scale < 0.55f ? 0.5f : scale < 1.25f ? 1.f : 2.f;
}

// How much of a pixel lies inside an edge, by its distance outside.
float Coverage(float distance, float blur) {
    return blur > 0 ? 1 - SmoothStep(-blur - 0.5f, blur + 0.5f, distance) : Clamp01(0.5f - distance);
}

// The top left corner of a rounded rectangle. Its last two rows and columns are past all rounding, to be stretched.
GlyphImage PaintCorner(float radius, float thickness, float blur) {
    const int outside = CeilToInt(blur);
    const int side = outside + CeilToInt(std::max(radius, thickness) + blur) + 2;
    GlyphImage image{Bitmap{Size{side}, Colors::White}, Size{outside}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCenter = radius - (Vec2{x - outside, y - outside} + 0.5f);
            const float within = std::min(std::max(fromCenter.x, fromCenter.y), 0.f);
            const float distance = glm::length(glm::max(fromCenter, 0.f)) + within - radius;
            const float hole = thickness > 0 ? Coverage(distance + thickness, blur) : 0;
            image.bitmap.at(x, y).a = ToByte(Coverage(distance, blur) - hole);
        }
    }
    return image;
}

// Where a rounded shape is cut along one axis, and the pixel of the corner picture at each cut.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> pixel;
};

Cuts CutsOf(float min, float max, const Atlas::Entry& corner, float density) {
    const auto edge = static_cast<float>(corner.corner.x);
    const float outside = (edge + 1) / density;
    const float inside = std::min((static_cast<float>(corner.size.x) - 1 - edge) / density, (max - min) / 2);
    const float innerPixel = edge + inside * density;
    return {{min - outside, min + inside, max - inside, max + outside}, {-1, innerPixel, innerPixel, -1}};
}

// A rounded shape's nine cells, and the points of each: where it lies and which pixel of the corner picture it shows.
struct Grid {
    Cuts xs;
    Cuts ys;
    const Rect& rect;
    float lean;
    const Shade& shade;
    const Atlas::Entry& corner;

    // The pixel of the corner picture at a cell's inner side, along each axis.
    Vec2 inner() const { return {xs.pixel[1], ys.pixel[1]}; }

    Painter::Point Place(Vec2 at, Vec2 pixel) const {
        const Vec2 share = (at - rect.min) / rect.size();
        return {{at.x + (at.y - rect.center().y) * lean, at.y},
                corner.Uv(pixel),
                Lerp(shade.from, shade.to, shade.across ? share.x : 1 - share.y)};
    }
    // Where two cuts cross.
    Painter::Point AtCut(int column, int row) const {
        return Place({xs.at[column], ys.at[row]}, {xs.pixel[column], ys.pixel[row]});
    }
    // A point of a cell, in the corner picture's pixels: from -1 at the outer edge to the inner side, or across a
    // middle cell from -1 at its one side to the inner pixel at the other, where it shows the inner pixel throughout.
    Painter::Point At(glm::ivec2 cell, Vec2 pixel) const {
        const auto along = [](const Cuts& cuts, int index, float value) {
            const float share = (value + 1) / (cuts.pixel[1] + 1);
            const float from = index == 2 ? cuts.at[3] : cuts.at[index];
            const float to = index == 2 ? cuts.at[2] : cuts.at[index + 1];
            return share <= 0 ? from : share >= 1 ? to : from + (to - from) * share;
        };
        return Place({along(xs, cell.x, pixel.x), along(ys, cell.y, pixel.y)},
                     {cell.x == 1 ? xs.pixel[1] : pixel.x, cell.y == 1 ? ys.pixel[1] : pixel.y});
    }
};

// Inside an outline, its corner picture is clear: within a rounding about (centre, centre), in the picture's pixels,
// of this radius, which leaves room for the filter's reach. None for a radius of 0.
struct OutlineHole {
    float centre = 0;
    float radius = 0;
};

// A pixel is filtered from those within one and a half of it, and fades over half a pixel beyond the blur.
constexpr float FilterReach = 2.5f;

OutlineHole HoleOf(const RoundedShape& shape, float radius, const Grid& grid, float density) {
    const float rounding = Quantized(radius * density);
    const float centre = static_cast<float>(grid.corner.corner.x) + rounding;
    // A pill's inner side may fall a fraction short of the rounding's centre: a smaller hole about it stays inside.
    const float within = std::min({centre, grid.inner().x, grid.inner().y});
    const float hole = rounding - Quantized(shape.thickness * density) - Quantized(shape.blur * density) - FilterReach -
                       1.5f * (centre - within);
    return {within, std::max(hole, 0.f)};
}

// The part of a cell that an outline does not leave clear, as quadrilaterals. In a corner they are a band between the
// cell's outer sides and the hole's rounding, cut along lines from the rounding's centre, so that no triangle reaches
// across the hole and the pixels along the cuts are few. A middle cell (`middle`) is a strip along the shape's side.
std::vector<std::array<Vec2, 4>> OutlineCell(Vec2 inner, glm::bvec2 middle, const OutlineHole& hole) {
    const float start = hole.centre - hole.radius;
    if (middle.x) return {{Vec2{-1, -1}, {inner.x, -1}, {inner.x, start}, {-1, start}}};
    if (middle.y) return {{Vec2{-1, -1}, {start, -1}, {start, inner.y}, {-1, inner.y}}};
    std::vector<std::array<Vec2, 4>> band;
    if (inner.x > hole.centre) {
        band.push_back({Vec2{inner.x, -1}, {hole.centre, -1}, {hole.centre, start}, {inner.x, start}});
    }
    // An even count puts a cut through the outer corner.
    const int segments = 2 * std::clamp(CeilToInt(hole.radius / 32), 1, 4);
    const auto cut = [&](int i) {
        const float angle = 90.f * DegToRad * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 out{std::sin(angle), std::cos(angle)};
        const Vec2 side =
            2 * i == segments ? Vec2{-1} : Vec2{hole.centre} - (hole.centre + 1) / std::max(out.x, out.y) * out;
        return std::pair{side, Vec2{hole.centre} - hole.radius * out};
    };
    for (int i = 0; i < segments; ++i) {
        const auto [side, rounding] = cut(i);
        const auto [nextSide, nextRounding] = cut(i + 1);
        band.push_back({side, nextSide, nextRounding, rounding});
    }
    if (inner.y > hole.centre) {
        band.push_back({Vec2{-1, hole.centre}, {-1, inner.y}, {start, inner.y}, {start, hole.centre}});
    }
    return band;
}

Vec2 Clockwise(float degrees) {
    return {std::sin(degrees * DegToRad), std::cos(degrees * DegToRad)};
}

}  // namespace

void Painter::Begin(const ShownElement& element, const Affine& canvasToScreen) {
    shown = element;
    toScreen = canvasToScreen * element.squeeze * element.toCanvas;
    clip = canvasToScreen.BoundsOf(element.clip);
    const Affine& own = element.toCanvas;
    rasterScale = RasterScale(std::max(glm::length(own.x), glm::length(own.y)));
    density = canvasToScreen.x.x * rasterScale;
    aligned = own.x == Vec2{1, 0} && own.y == Vec2{0, 1} && element.squeeze.x == own.x;
}

Vec2 Painter::Snapped(Vec2 point) const {
    return aligned ? toScreen.Unmap(glm::floor(toScreen * point + 0.501f)) : point;
}

const Atlas::Entry& Painter::CornerEntry(float radius, float thickness, float blur) {
    const Atlas::Key key{Atlas::Kind::Corner, KeyOf(radius), KeyOf(thickness), KeyOf(blur)};
    return atlas.Find(key, [&] { return PaintCorner(Quantized(radius), Quantized(thickness), Quantized(blur)); });
}

const Atlas::Entry& Painter::GlyphEntry(const Glyph& glyph, const GlyphRaster& raster) {
    const uint64_t id = uint64_t{glyph.face} << 40 | static_cast<uint64_t>(raster.oversampling) << 32 | glyph.index;
    const Atlas::Key key{Atlas::Kind::Glyph, id, KeyOf(raster.pixelsPerEm), KeyOf(raster.outline)};
    return atlas.Find(key, [&] { return Fonts::Rasterize(glyph, raster); });
}

void Painter::DrawRounded(const RoundedShape& shape, const Shade& shade) {
    const Rect& rect = shape.rect;
    if (rect.empty() || (shade.from.a <= 0 && shade.to.a <= 0)) return;
    const float radius = std::min({shape.radius, rect.size().x / 2, rect.size().y / 2});
    const Atlas::Entry& corner = CornerEntry(radius * density, shape.thickness * density, shape.blur * density);
    const Grid grid{CutsOf(rect.min.x, rect.max.x, corner, density),
                    CutsOf(rect.min.y, rect.max.y, corner, density),
                    rect,
                    std::tan(shape.slant * DegToRad),
                    shade,
                    corner};
    const OutlineHole hole = shape.thickness > 0 ? HoleOf(shape, radius, grid, density) : OutlineHole{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (grid.xs.at[column + 1] - grid.xs.at[column] < 1e-3f || grid.ys.at[row + 1] - grid.ys.at[row] < 1e-3f) {
                continue;
            }
            std::array quad{grid.AtCut(column, row), grid.AtCut(column + 1, row), grid.AtCut(column + 1, row + 1),
                            grid.AtCut(column, row + 1)};
            if (row == 1 && column == 1) {
                if (shape.thickness == 0 && !shape.hollow) DrawFlat(quad);
            } else if (hole.radius > 0) {
                for (const auto& part : OutlineCell(grid.inner(), {column == 1, row == 1}, hole)) {
                    const std::array points{grid.At({column, row}, part[0]), grid.At({column, row}, part[1]),
                                            grid.At({column, row}, part[2]), grid.At({column, row}, part[3])};
                    DrawFan(points, corner.own);
                }
            } else {
                DrawFan(quad, corner.own);
            }
        }
    }
}

void Painter::DrawFlat(std::span<Point, 4> corners) {
    const Atlas::Entry& solid = atlas.Find({Atlas::Kind::Solid, 0, 0, 0}, [] {
        return GlyphImage{Bitmap{{2, 2}, Colors::White}};
    });
    for (Point& corner : corners) corner.uv = solid.Uv({1, 1});
    const Vec2 diagonal = toScreen.Direction(corners[2].position - corners[0].position);
    DrawFan(corners, solid.own, std::abs(diagonal.x * diagonal.y) < LargeArea);
}

void Painter::DrawArc(Vec2 center, float radius, float thickness, float fromAngle, float toAngle, const Shade& shade) {
    const Atlas::Entry& corner = CornerEntry(thickness / 2 * density, 0, 0);
    const float reach = thickness / 2 + 1 / density;
    const float middle = thickness / 2 * density;
    const float sweep = toAngle - fromAngle;

    // A point `side` half widths out from the band's middle line, and `ahead` of them past an end.
    const auto pointAt = [&](float t, float side, float ahead) {
        const Vec2 out = Clockwise(fromAngle + sweep * t);
        const Vec2 along = Vec2{out.y, -out.x} * Sign(sweep);
        return Point{center + out * (radius + side * reach) + along * ahead * reach,
                     corner.Uv({side == 0 ? middle : -1, ahead == 0 ? middle : -1}), Lerp(shade.from, shade.to, t)};
    };
    const auto drawPiece = [&](float t0, float ahead0, float t1, float ahead1) {
        for (const float side : {-1.f, 1.f}) {
            const std::array quad{pointAt(t0, 0, ahead0), pointAt(t0, side, ahead0), pointAt(t1, side, ahead1),
                                  pointAt(t1, 0, ahead1)};
            DrawFan(quad, corner.own);
        }
    };
    const float segments = std::max(1.f, std::ceil(std::abs(sweep) / DegreesPerArcSegment));
    for (float i = 0; i < segments; ++i) drawPiece(i / segments, 0, (i + 1) / segments, 0);
    if (std::abs(sweep) >= 360) return;
    drawPiece(0, -1, 0, 0);
    drawPiece(1, 0, 1, 1);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float em, float outline, const Shade& shade) {
    const bool tooLarge = rasterScale > 1 && em * density > static_cast<float>(atlas.side()) / LargestGrownGlyphShare;
    const float glyphDensity = tooLarge ? density / rasterScale : density;
    const float pixelsPerEm = Quantized(em * glyphDensity);
    const int oversampling = pixelsPerEm <= LargestOversampledEm ? GlyphOversampling : 1;
    const Atlas::Entry& entry = GlyphEntry(glyph, {pixelsPerEm, Quantized(outline * glyphDensity), oversampling});
    if (entry.size.x == 0) return;

    const Vec2 unitsPerPixel = Vec2{1.f / static_cast<float>(oversampling), -1} / glyphDensity;
    const auto pointAt = [&](Vec2 pixel) {
        const Vec2 offset = (pixel + Vec2{entry.corner.x, -entry.corner.y}) * unitsPerPixel;
        return Point{pen + offset, entry.Uv(pixel), Lerp(shade.to, shade.from, offset.y / (em * Fonts::CapHeight))};
    };
    const Vec2 end = Vec2{entry.size} + 1.f;
    DrawFan(std::array{pointAt({-1, -1}), pointAt({end.x, -1}), pointAt(end), pointAt({-1, end.y})}, entry.own);
}

Painter::Picture Painter::Prepare(const Sprite& sprite, const Rect& rect) {
    if (sprite.texture()) return {sprite.texture(), rect};
    const Size pixels = glm::max(Size{glm::round(rect.size() * density)}, 1);
    const Vec2 unitsPerPixel = rect.size() / Vec2{pixels};
    const auto framed = [&](const Atlas::Entry& entry, Vec2 topLeft, Vec2 size) {
        const Vec2 corner{topLeft.x, topLeft.y - size.y};
        return Picture{entry.own,
                       {corner - unitsPerPixel, corner + size + unitsPerPixel},
                       entry.Uv({-1, -1}),
                       entry.Uv(Vec2{entry.size} + 1.f)};
    };

    if (sprite.icon()) {
        if (paintsLargeDrawingsOnly || letsGoOfLargeDrawings) return {};
        const Atlas::Entry& entry = GlyphEntry(*sprite.icon(), {static_cast<float>(pixels.y)});
        const Vec2 pen = Snapped({rect.min.x, rect.center().y - Fonts::IconMiddle * rect.size().y});
        return framed(entry, pen + Vec2{entry.corner} * unitsPerPixel, Vec2{entry.size} * unitsPerPixel);
    }
    const Atlas::Key key{Atlas::Kind::Drawing, reinterpret_cast<uintptr_t>(sprite.drawing()), pixels.x, pixels.y};
    // Drawings live as long as the program, so that another thread may decode one.
    const auto decode = [drawing = sprite.drawing(), pixels] {
        return Bitmap::DecodeSvg(drawing->svg, pixels).value_or(Bitmap{});
    };
    if (letsGoOfLargeDrawings) {
        keptLargeDrawing |= !atlas.LetGoOwn(key);
        return {};
    }
    if (atlas.Shares(pixels)) {
        if (paintsLargeDrawingsOnly) return {};
        return framed(atlas.Find(key, [&] { return GlyphImage{decode()}; }), {rect.min.x, rect.max.y}, rect.size());
    }
    if (leavesLargeDrawings) return {};
    return framed(atlas.FindOwn(key, pixels, decode, paintsAhead), {rect.min.x, rect.max.y}, rect.size());
}

Vec2 Painter::Picture::UvAt(Vec2 position) const {
    const Vec2 share = (position - rect.min) / rect.size();
    return uvTopLeft + (uvBottomRight - uvTopLeft) * Vec2{share.x, 1 - share.y};
}

void Painter::DrawPicture(const Picture& picture, std::span<const Vec2> outline, Color color, const Affine& place) {
    if (picture.uvTopLeft == picture.uvBottomRight) return;
    std::vector<Point> points;
    points.reserve(outline.size());
    for (const Vec2 position : outline) points.push_back({place * position, picture.UvAt(position), color});
    DrawFan(points, picture.texture);
}

Rgba8 Painter::Finish(Color color) const {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const Color toned = LerpUnclamped(Color{grey, grey, grey, color.a}, color, shown.saturation);
    const float alpha = Clamp01(color.a) * shown.alpha;
    const auto channel = [&](float value) { return Clamp01(value * shown.brightness) * alpha; };
    return Color{channel(toned.r), channel(toned.g), channel(toned.b), shown.graphic->additive ? 0 : alpha};
}

void Painter::DrawFan(std::span<const Point> points, const TexturePtr& texture, bool textured) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
    for (const Point& point : points) {
        const Vec2 position = toScreen * point.position;
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        list.vertices.push_back({position, point.uv, Finish(point.color)});
    }
    if (points.size() < 3 || bounds.Intersection(clip).empty()) return list.vertices.resize(first);

    const UiDrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    const bool sameClip = last && last->clip.min == clip.min && last->clip.max == clip.max;
    if (!sameClip || last->texture != texture || last->textured != textured) {
        list.batches.push_back({texture, textured, clip});
    }
    for (uint32_t i = 2; i < points.size(); ++i) {
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
        list.batches.back().indexCount += 3;
    }
}

}  // namespace nm
