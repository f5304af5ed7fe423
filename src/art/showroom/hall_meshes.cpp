/*
 * Models a round hall, the city around it and the sign's lettering, and hands them out together
 * through HallMeshes::Make. Walls, furniture and signs are modelled in a bay's own space, and
 * InBays repeats them around the circle wherever the Bays table has that kind. Much of the light
 * is written into vertex colours, by Panel for walls and city and ring by ring for the floor. The
 * radii, the bay count and the first angle are shared, so the floor's joints follow the pillars
 * when one of them changes.
 */
#include "art/showroom/hall_meshes.h"

#include <span>

#include "art/geometry/mesh_builder.h"
#include "engine/ui/text_bitmap.h"

namespace nm {
namespace {

enum class Bay { Window, Tools, Tyres, Sign };

// From the one that the home camera faces, to the right.
constexpr Bay Bays[] = {Bay::Window, Bay::Window, Bay::Tools,  Bay::Sign,   Bay::Tyres,  Bay::Window, Bay::Window,
                        Bay::Tools,  Bay::Sign,   Bay::Tyres,  Bay::Window, Bay::Window, Bay::Tyres,  Bay::Sign,
                        Bay::Tools,  Bay::Window, Bay::Window, Bay::Sign,   Bay::Tyres,  Bay::Window};
constexpr int BayCount = std::size(Bays);
constexpr float FirstBayAngle = 222;  // degrees
constexpr float HallRadius = 12.5f;   // metres
constexpr float HallHeight = 8;       // metres
constexpr float StandRadius = 3.3f;   // metres
// Each wall touches the circle of HallRadius at its middle, so half its width is 12.5 * tan(9
// degrees), about 1.98 m. Neighbouring walls meet at this x, 12.66 m from the centre.
const float BayHalfWidth = HallRadius * std::tan(Pi / BayCount);

constexpr Color Cyan = Color::Hex(0x22D3FF);
constexpr Color Pink = Color::Hex(0xFF3DB4);
constexpr Color Amber = Color::Hex(0xFFB020);
constexpr Color Ink = Color::Hex(0x0B1020);
constexpr Color Wall = Color::Hex(0x262B5C);

// Builds in every bay of a kind: its wall is at Z = 0 and faces -Z.
void InBays(MeshBuilder& mesh, std::initializer_list<Bay> kinds, const std::function<void()>& build) {
    for (int i = 0; i < BayCount; ++i) {
        if (std::ranges::find(kinds, Bays[i]) == kinds.end()) continue;
        const Quat facing = Euler(0, FirstBayAngle + 360.f * i / BayCount, 0);
        // The offset is taken along the direction the bay faces, so local +Z leads out of the hall
        // and anything standing in the room needs a negative Z.
        mesh.At(Compose(facing * Axis::Forward * HallRadius, facing), build);
    }
}

// An upright panel that shades from one colour at its foot to another at its top.
void Panel(MeshBuilder& mesh, const Vec2& min, const Vec2& max, float z, Color foot, Color top) {
    const size_t first = mesh.data().vertices.size();
    mesh.Quad({min.x, max.y, z}, {max, z}, {max.x, min.y, z}, {min, z});
    for (size_t i = first; i < mesh.data().vertices.size(); ++i) {
        Vertex& vertex = mesh.data().vertices[i];
        // The quad's uv.y is 0 along the top and 1 along the foot, which is why the top colour
        // comes first.
        vertex.color = Lerp(top, foot, vertex.uv.y);
    }
}

// Apart from a crossbar and an upright, 0.39 to 5 m stays open: there is no pane, and the city
// shows through the gap. The upright is 1 cm nearer the room, so that the two bars do not flicker
// where they cross.
void AddWindow(MeshBuilder& mesh) {
    const float w = BayHalfWidth;
    Panel(mesh, {-w, 0}, {w, 0.36f}, 0, Ink, Wall);
    Panel(mesh, {-w, 0.36f}, {w, 0.39f}, 0, Cyan, Cyan);
    Panel(mesh, {-w, 5}, {w, HallHeight}, 0, Wall, Ink);
    Panel(mesh, {-w, 2.75f}, {w, 2.81f}, 0, Ink, Ink);
    Panel(mesh, {-0.025f, 0.39f}, {0.025f, 5}, -0.01f, Ink, Ink);
}

void AddWall(MeshBuilder& mesh) {
    const float w = BayHalfWidth;
    const Color lit = Color::Hex(0x454A94);
    Panel(mesh, {-w, 0}, {w, 2.7f}, 0, Color::Hex(0x171A3C), lit);
    Panel(mesh, {-w, 2.7f}, {w, 2.76f}, 0, Colors::White, Colors::White);
    Panel(mesh, {-w, 2.76f}, {w, HallHeight}, 0, Wall, Ink);
    // Slanted stripes along the foot of the wall. Each reaches 0.3 m to the right of its x, so
    // stopping 0.4 m before the edge keeps them inside the bay: the tenth and last starts at 1.46
    // and ends at 1.76, short of 1.98.
    for (float x = -w + 0.2f; x < w - 0.4f; x += 0.36f) {
        mesh.With({Amber.Shaded(0.7f)})
            .Polygon({{x, 0.05f}, {x + 0.16f, 0.05f}, {x + 0.3f, 0.22f}, {x + 0.14f, 0.22f}}, -0.02f);
    }
}

// Stands on the +X edge only. Walls calls this for all four kinds of bay, so each seam gets
// exactly one pillar.
void AddPillar(MeshBuilder& mesh) {
    const float x = BayHalfWidth;
    mesh.With({Color::Hex(0x12152E)}).Box({x, HallHeight / 2, -0.1f}, {0.42f, HallHeight, 0.5f});
    Panel(mesh, {x - 0.03f, 0.2f}, {x + 0.03f, 4.2f}, -0.37f, Pink, Cyan);
}

MeshPtr Walls() {
    MeshBuilder mesh;
    InBays(mesh, {Bay::Window}, [&] { AddWindow(mesh); });
    InBays(mesh, {Bay::Tools, Bay::Tyres, Bay::Sign}, [&] { AddWall(mesh); });
    InBays(mesh, {Bay::Window, Bay::Tools, Bay::Tyres, Bay::Sign}, [&] { AddPillar(mesh); });
    // The ceiling. Its rim lies 1 m beyond HallRadius because the corners between bays are further
    // out than the middles of the walls.
    mesh.With({Ink}).Lathe({{0, HallHeight}, {HallRadius + 1, HallHeight}}, BayCount);
    return mesh.TakeMesh();
}

void AddToolChests(MeshBuilder& mesh) {
    const Brush red{Color::Hex(0xB82838)}, steel{Color::Hex(0x8E96B4)}, dark{Color::Hex(0x181B30)};
    for (const float x : {-1.05f, 0.1f}) {
        mesh.With(red).Box({x, 0.55f, -0.4f}, {1.08f, 0.9f, 0.6f});
        mesh.With(dark).Box({x, 0.05f, -0.4f}, {0.96f, 0.1f, 0.5f});
        for (const float y : {0.3f, 0.52f, 0.7f, 0.86f}) {
            mesh.With(steel).Polygon(Outlines::Rectangle({x - 0.44f, y}, {x + 0.44f, y + 0.03f}), -0.71f);
        }
    }
    mesh.With(steel).Box({-0.48f, 1.03f, -0.4f}, {2.34f, 0.06f, 0.68f});
    mesh.With(dark).Box({-0.48f, 1.8f, -0.04f}, {2.2f, 1, 0.04f});
    for (int i = 0; i < 7; ++i) {
        const float x = -1.35f + 0.16f * i, length = 0.3f + 0.05f * i;
        mesh.With(steel).Polygon(Outlines::Rectangle({x - 0.018f, 2.1f - length}, {x + 0.018f, 2.1f}), -0.08f);
        // The brush from the line before still holds, so the head is of the same steel.
        mesh.Polygon(Outlines::Ellipse({x, 2.12f}, Vec2{0.05f}, 6), -0.09f);
    }
    mesh.With({Cyan, {.glow = 0.8f}});
    mesh.Polygon(Outlines::Stroke({{-0.1f, 1.55f}, {0.1f, 1.85f}, {0.25f, 1.75f}, {0.5f, 2.1f}}, 0.03f), -0.08f);
    mesh.With({Color::Hex(0x2458B8)}).Cylinder({1.2f, 0, -0.55f}, {1.2f, 0.9f, -0.55f}, 0.3f, 0.3f, 10);
    mesh.With({Color::Hex(0xD8DCE8)}).Cylinder({1.2f, 0.34f, -0.55f}, {1.2f, 0.56f, -0.55f}, 0.31f, 0.31f, 10);
}

void AddTyreRack(MeshBuilder& mesh) {
    const Brush frame{Color::Hex(0xD88A18)};
    for (const float x : {-1.5f, 1.5f}) mesh.With(frame).Box({x, 1.1f, -0.45f}, {0.07f, 2.2f, 0.07f});
    for (const float y : {0.3f, 1.3f}) {
        mesh.With(frame).Box({0, y, -0.4f}, {3, 0.06f, 0.5f});
        for (int i = 0; i < 4; ++i) {
            // A tyre of radius 0.33 on a shelf 0.06 thick rests on the top when its middle is 0.36
            // above the shelf's. Steps of 0.72 leave 6 cm between tyres.
            const Vec2 middle{-1.08f + 0.72f * i, y + 0.36f};
            mesh.With({Color::Hex(0x15161E)}).Polygon(Outlines::Ellipse(middle, Vec2{0.33f}, 14), -0.5f);
            mesh.With({y > 1 ? Color::Hex(0xB4BCD8) : Color::Hex(0xD8A838)});
            mesh.Polygon(Outlines::Ellipse(middle, Vec2{0.23f}, 14), -0.52f);
            mesh.With({Color::Hex(0x15161E)});
            for (int gap = 0; gap < 5; ++gap) {
                // The wedges have the tyre's colour and so look like holes between five spokes.
                // The extra 25 degrees per tyre keep the wheels on a shelf from all standing
                // alike.
                mesh.At(Compose({middle, -0.54f}, Euler(0, 0, 72.f * gap + 25.f * i)), [&] {
                    mesh.Polygon({{0, 0.06f}, {0.085f, 0.185f}, {-0.085f, 0.185f}});
                });
            }
        }
    }
}

MeshPtr Furniture() {
    MeshBuilder mesh;
    InBays(mesh, {Bay::Tools}, [&] { AddToolChests(mesh); });
    InBays(mesh, {Bay::Tyres}, [&] { AddTyreRack(mesh); });
    return mesh.TakeMesh();
}

// A steady number in 0..1 for each pair of whole numbers.
float Scatter(int a, int b) {
    // The order of the arguments matters: City swaps them to get a tower's height independent of
    // its width.
    return Repeat(std::sin(a * 12.9898f + b * 78.233f) * 437.585f, 1);
}

// Three rows of towers, each hazier and taller than the one before it. They reach far below the floor,
// where they pass for their own reflection.
MeshPtr City() {
    struct Row {
        float distance, height;
        int count;
        Color foot, top;
    };
    constexpr Row Rows[] = {{60, 3, 70, Color::Hex(0x54489C), Color::Hex(0x48428E)},
                            {90, 6, 84, Color::Hex(0xB874C8), Color::Hex(0x8C6CCC)},
                            {130, 10.5f, 96, Color::Hex(0xFFB4D0), Color::Hex(0xE0A0F0)}};
    MeshBuilder mesh;
    for (const Row& row : Rows) {
        for (int i = 0; i < row.count; ++i) {
            const Quat facing = Euler(0, 360.f * (i + Scatter(i, 1) * 0.5f) / row.count, 0);
            const float half = Pi * row.distance / row.count * Lerp(0.45f, 0.85f, Scatter(i, row.count));
            const float depth = row.distance * 0.2f;
            const float height = row.height * Lerp(0.35f, 1.3f, Scatter(row.count, i));
            // Shifted towers can overlap their neighbours, so i % 3 staggers them in depth to keep
            // them from flickering in one plane.
            mesh.At(Compose(facing * Axis::Forward * (row.distance + i % 3), facing), [&] {
                Panel(mesh, {-half, -depth}, {half, height}, 0, row.foot, row.top);
                // Storeys are the same height in every tower of a row.
                for (Vertex& vertex : std::span{mesh.data().vertices}.last(6)) {
                    // A tower is six windows wide and starts six columns after the one before:
                    // tower 2 spans columns 12 to 18 of 32. Dividing by the row's height, not the
                    // tower's, fixes the scale, at 4.8 storeys per metre in the first row. The
                    // shift by i whole windows varies the pattern. Values run past 1, so the
                    // texture has to repeat.
                    vertex.uv = {(vertex.uv.x + i) * 6 / 32,
                                 vertex.uv.y * (height + depth) / row.height * 0.45f + i / 32.f};
                }
            });
        }
    }
    return mesh.TakeMesh();
}

// 32 by 32 windows, some of them lit.
Color CityWindowsAt(Vec2 place) {
    const Vec2 cell = place * 32.f, within = glm::fract(cell);
    const bool isPane = within.x > 0.25f && within.x < 0.75f && within.y > 0.25f && within.y < 0.75f;
    const bool isLit = Scatter(static_cast<int>(cell.x), static_cast<int>(cell.y)) > 0.55f;
    return isPane && isLit ? Colors::White : Color::Hex(0x606078);
}

MeshPtr Floor() {
    struct Band {
        float radius;
        Color color;  // the more opaque, the less it mirrors
    };
    const Color stand = Color::Hex(0x3C4480, 0.74f), near = Color::Hex(0x1C2148, 0.8f);
    // Radii must rise, as each pair of neighbours becomes one ring. Pairs 1 cm apart give the ring
    // of light its sharp edges, wider ones shade softly. The last radius, 12.7, reaches past the
    // wall corners at 12.66.
    const Band bands[] = {{0, Color::Hex(0x565E9C, 0.7f)},
                          {StandRadius - 0.5f, stand},
                          {StandRadius - 0.05f, Color::Hex(0x2F68A8, 0.82f)},
                          {StandRadius - 0.04f, Color::Hex(0xB8F4FF)},
                          {StandRadius, Cyan},
                          {StandRadius + 0.01f, Color::Hex(0x1C4C84, 0.9f)},
                          {StandRadius + 0.55f, near},
                          {7, Color::Hex(0x161A3A, 0.8f)},
                          {HallRadius + 0.2f, Color::Hex(0x12152E, 0.62f)}};
    constexpr int Sides = 72;
    MeshBuilder mesh;
    for (size_t i = 0; i + 1 < std::size(bands); ++i) {
        const size_t first = mesh.data().vertices.size();
        mesh.Lathe({{bands[i + 1].radius, 0}, {bands[i].radius, 0}}, Sides);
        for (Vertex& vertex : std::span{mesh.data().vertices}.subspan(first)) {
            const float outward = InverseLerp(bands[i].radius, bands[i + 1].radius, glm::length(vertex.position));
            vertex.color = Lerp(bands[i].color, bands[i + 1].color, outward);
        }
    }
    // Chevrons around the stand, and the joints of the floor's slabs.
    for (int i = 0; i < 3 * BayCount; ++i) {
        // Steps of 6 degrees. The first is at 222 + 9 = 231, the seam between the first two bays,
        // so every third one, which also gets a joint, lines up with a pillar. The turn by 90
        // degrees lays the shapes flat, with their Y pointing outwards.
        mesh.At(Compose(Vec3{0}, Euler(90, FirstBayAngle + 120.f * (i + 1.5f) / BayCount, 0)), [&] {
            const float r = StandRadius + 0.3f;
            mesh.With({Amber.WithAlpha(i % 15 < 4 ? 0.85f : 0.1f)});
            mesh.Polygon(Outlines::Stroke({{-0.05f, r - 0.09f}, {0.05f, r}, {-0.05f, r + 0.09f}}, 0.07f));
            if (i % 3 != 0) return;
            mesh.With({Ink.WithAlpha(0.45f)}).Polygon(Outlines::Rectangle({-0.012f, r + 0.4f}, {0.012f, HallRadius}));
        });
    }
    return mesh.TakeMesh();
}

MeshPtr Signs() {
    MeshBuilder mesh;
    // At 3.2 by 1.6 m the panel has the 2:1 shape of the lettering's texture, so the letters are
    // not stretched.
    InBays(mesh, {Bay::Sign}, [&] { Panel(mesh, {-1.6f, 0.7f}, {1.6f, 2.3f}, -0.05f, Colors::White, Colors::White); });
    return mesh.TakeMesh();
}

TexturePtr Lettering() {
    constexpr Size SignSize{512, 256};
    return std::make_shared<Texture>(SignSize, [=] {
        // Clear, but pink rather than black, so that filtering at the edges of the letters brings
        // in no dark rim.
        Bitmap sign(SignSize, Pink.WithAlpha(0));
        PaintText(sign, "NEAR MISS", {0, 30}, {512, 130},
                  {.typeface = Typeface::BoldItalic, .size = 112, .outline = 5, .outlineColor = Pink});
        PaintText(sign, "S P E E D   S H O P", {0, 160}, {512, 60}, {.size = 44, .color = Cyan});
        return sign;
    });
}

}  // namespace

HallMeshes HallMeshes::Make() {
    return {.floor = Floor(),
            .walls = Walls(),
            .furniture = Furniture(),
            .city = City(),
            .cityWindows = Texture::Painted(Size{256}, CityWindowsAt, {.repeat = true}),
            .signs = Signs(),
            .lettering = Lettering()};
}

}  // namespace nm
