#pragma once

#include <span>

#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Two colours, blended down a shape or across it.
struct Shade {
    Color from;  // top, or left
    Color to;
    bool across = false;
};

struct RoundedShape {
    Rect rect;
    float radius = 0;
    float slant = 0;      // degrees; the top leans right
    float thickness = 0;  // of an outline inside the edge; 0 fills the shape
    float blur = 0;       // how far the edge fades to either side
    bool hollow = false;  // leaves out the middle, where something will cover it
};

// The triangles of one frame of the interface, in pixels from the bottom left of the screen.
struct UiDrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;  // premultiplied
    };
    // Tells the bound vertex array how the bound buffer holds vertices.
    static void DescribeLayout();
    struct Batch {
        TexturePtr texture;  // null for the atlas
        bool textured = true;
        Rect clip;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// Turns what graphics draw into batched triangles. Every smooth edge comes from the atlas, so that a pixel costs one
// texture fetch at most, which is what a software driver can afford.
class Painter {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    // A sprite made ready for a rectangle.
    struct Picture {
        TexturePtr texture;
        Rect rect;  // a little larger than was asked for, if the picture has a clear border
        Vec2 uvTopLeft{0};
        Vec2 uvBottomRight{1};

        Vec2 UvAt(Vec2 position) const;
    };

    Painter(Atlas& atlas, UiDrawList& list) : atlas(atlas), list(list) {}

    // When painting ahead: a drawing too large to share the atlas, which would hold a texture of its own, waits until
    // it is shown.
    bool leavesLargeDrawings = false;
    // When painting ahead what is about to be shown: only those drawings, so that what the atlas holds, and where,
    // stays as the frames would have left it.
    bool paintsLargeDrawingsOnly = false;
    bool paintsAhead = false;
    // Paints nothing, and lets go of the textures of their own that the large drawings met hold; notes those that it
    // had to keep because their painting was under way.
    bool letsGoOfLargeDrawings = false;
    bool keptLargeDrawing = false;

    // What follows is in this element's space, and takes its alpha and clip.
    void Begin(const ShownElement& element, const Affine& canvasToScreen);

    // Pixels of the atlas to a unit of the element.
    float pixelDensity() const { return density; }
    // The atlas grows with the screen, and with it what may be painted ahead.
    int atlasSide() const { return atlas.side(); }
    // The nearest point on the pixel grid, unless the element is turned or scaled.
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& rect) const { return {Snapped(rect.min), Snapped(rect.max)}; }

    void DrawRounded(const RoundedShape& shape, const Shade& shade);
    // A band with round ends along a circle. Angles run clockwise from the top.
    void DrawArc(Vec2 center, float radius, float thickness, float fromAngle, float toAngle, const Shade& shade);
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float em, float outline, const Shade& shade);
    Picture Prepare(const Sprite& sprite, const Rect& rect);
    // The part of a picture inside an outline, all of which can be seen from its first point.
    void DrawPicture(const Picture& picture, std::span<const Vec2> outline, Color color, const Affine& place = {});

private:
    const Atlas::Entry& GlyphEntry(const Glyph& glyph, const GlyphRaster& raster);
    const Atlas::Entry& CornerEntry(float radius, float thickness, float blur);
    void DrawFlat(std::span<Point, 4> corners);
    void DrawFan(std::span<const Point> points, const TexturePtr& texture, bool textured = true);
    Rgba8 Finish(Color color) const;

    Atlas& atlas;
    UiDrawList& list;
    ShownElement shown;
    Affine toScreen;
    Rect clip;
    float density = 1;      // pixels of the atlas to a unit
    float rasterScale = 1;  // of those, the share that follows the element's own scale
    bool aligned = true;
};

}  // namespace nm
