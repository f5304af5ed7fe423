/*
 * Computes the land beside one road piece as a function of x and z, and turns it into meshes for
 * ground and water. LandAt is the exact shape; Ground samples it on a fixed grid of columns and
 * rows, and HeightAt interpolates between the same grid points, so that things stand on the mesh
 * and not on the finer land. Freedom fades out whatever is peculiar to a piece towards its ends,
 * which is how neighbours meet without a step.
 */
#include "art/roads/terrain.h"

#include "art/roads/road_piece.h"
#include "art/roads/road_textures.h"
#include "art/roads/surfaces.h"

namespace nm {
namespace {

using RoadLayout::PieceLength;

// Distances from the centre line. The first lies under the edge of the asphalt.
constexpr float Columns[] = {
    RoadLayout::Width / 2 + 0.2f, 9.6f, 11.6f, RoadLayout::VergeEdge, 21, 28, 37, 49, 66, 90, 125, 175, 260, 400};
constexpr int ColumnCount = std::size(Columns);
constexpr int Rows = 12;
constexpr float RowLength = PieceLength / Rows;  // metres
constexpr float BelowAsphalt = -0.06f;           // metres
constexpr float RiverBed = -5;                   // metres

// 0 at both ends of a piece, and 1 in its middle.
float Freedom(float z) {
    // The second SmoothStep has its edges swapped, so it falls from 1 to 0 over the last 42
    // metres.
    return SmoothStep(0, 42, z) * SmoothStep(PieceLength, PieceLength - 42, z);
}

}  // namespace

// The style is held by reference and must outlive the terrain. `hasWater` reads `hasRiver`, which
// therefore has to stay declared before it.
Terrain::Terrain(const RoadStyle& style, const Json& piece, float seed)
    : style(style),
      seed(seed),
      rise(style.map["rise"].As<Curve>()),
      relief(style.map["relief"].As<Curve>()),
      banks(piece.Get("banks", Vec2{0})),
      hasRiver(piece.Get("river", false)),
      hasWater(hasRiver || piece.Get("lake", false)) {}

float Terrain::Swell(float x, float z, float wavelength) const {
    // With a Freedom of 0 only the first noise counts, and it knows neither seed nor z, so any two
    // pieces agree there.
    return Lerp(0.5f * Noise(x / wavelength), Noise(x / wavelength + seed, z / wavelength + seed), Freedom(z));
}

float Terrain::LandAt(float x, float z) const {
    const float out = std::abs(x);
    const float bank = (x < 0 ? banks.x : banks.y) * Freedom(z);
    // A hollow takes the place of the land, and a hill stands on it.
    const float hollow = bank < 0 ? Freedom(z) * SmoothStep(330, 170, out) : 0;
    const float land = rise.Evaluate(out) + relief.Evaluate(out) * (Swell(x, z, 55) + 0.45f * Swell(x, z, 19));
    // Take x = 100 in the middle of a piece without a river: a bank of -8 makes `hollow` 1, which
    // removes the land and leaves -0.06 - 8 = -8.06. A bank of 8 leaves the land and adds 8 to it.
    const float height = BelowAsphalt + land * (1 - hollow) +
                         bank * SmoothStep(RoadLayout::VergeEdge, bank < 0 ? 30 : 62, out) * SmoothStep(330, 120, out);
    const float river = SmoothStep(36, 22, std::abs(z - PieceLength / 2)) * SmoothStep(380, 220, out);
    return hasRiver ? Lerp(height, RiverBed, river) : height;
}

float Terrain::HeightAt(float x, float z) const {
    const float side = Sign(x), out = std::abs(x);
    // For out = 10 the bound is the column at 11.6 and `across` is 0.2. The clamp keeps a valid
    // pair of columns for points over the road or beyond the last column.
    const auto column =
        std::clamp(static_cast<int>(std::ranges::upper_bound(Columns, out) - Columns), 1, ColumnCount - 1);
    const float across = InverseLerp(Columns[column - 1], Columns[column], out);
    const float near = std::floor(z / RowLength) * RowLength;
    const auto along = [&](float rowZ) {
        return Lerp(LandAt(side * Columns[column - 1], rowZ), LandAt(side * Columns[column], rowZ), across);
    };
    return Lerp(along(near), along(near + RowLength), (z - near) / RowLength);
}

Color Terrain::ColorAt(const Vec3& point, const Vec3& normal) const {
    const float out = std::abs(point.x);
    const float patches = SmoothStep(-0.45f, 0.55f, Swell(point.x + 500, point.z, 13));
    Color color = Lerp(style["ground"], style["groundPatch"], patches);
    color = Lerp(color, style["groundFar"], SmoothStep(18, 70, out) * 0.75f);
    color = Lerp(color, style["slope"], SmoothStep(0.9f, 0.68f, normal.y));
    // The order of the layers matters: the shore covers the slope colour, and the verge, mixed in
    // last, covers everything beside the asphalt.
    if (hasWater) color = Lerp(color, style["verge"], SmoothStep(WaterLevel + 2, WaterLevel + 0.5f, point.y));
    return Lerp(style["verge"], color, SmoothStep(Columns[1], Columns[2], out));
}

MeshData Terrain::Ground() const {
    constexpr float Step = 1;  // metres
    MeshData mesh;
    for (const bool left : {true, false}) {
        AddGrid(mesh, ColumnCount, Rows + 1, [&](int column, int row) {
            // The left side runs from the far edge inwards, so x grows with the column on both
            // sides and both sheets face up.
            const float x = left ? -Columns[ColumnCount - 1 - column] : Columns[column];
            // The last row takes the exact length, as a rounded product could leave a hairline gap
            // to the next piece.
            const float z = row == Rows ? PieceLength : row * RowLength;
            const Vec3 point{x, LandAt(x, z), z};
            // At the two ends the slope along z counts as flat, since each piece knows only its
            // own land. Both neighbours then get the same normal at the seam.
            const float alongZ = row % Rows == 0 ? 0 : LandAt(x, z - Step) - LandAt(x, z + Step);
            const Vec3 normal = Normalized({LandAt(x - Step, z) - LandAt(x + Step, z), 2 * Step, alongZ});
            return Vertex{point, normal, Vec2{x, z} / RoadTextures::GroundTile, ColorAt(point, normal)};
        });
    }
    return mesh;
}

MeshData Terrain::Water() const {
    constexpr float Shores[] = {-340, -120, -40, -12, 12, 40, 120, 340};  // metres from the centre line
    MeshData mesh;
    if (!hasWater) return mesh;
    // The sheet covers rows 1 to 11 and so stops one row short of either end. It is level, and the
    // land hides it wherever that is higher.
    AddGrid(mesh, std::size(Shores), Rows - 1, [&](int column, int row) {
        return Vertex{.position = {Shores[column], WaterLevel, (row + 1) * RowLength},
                      .color = style["water"],
                      .finish = Vertex::Pack({.gloss = 0.45f})};
    });
    return mesh;
}

}  // namespace nm
