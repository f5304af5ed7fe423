/*
 * Builds the sheet of road for one piece and the barriers along its edges. Asphalt walks over the
 * lanes and then over both sides, while a Paver lays strips that meet edge to edge and gathers
 * them in one mesh. The strips share a list of rows, the cuts across the piece, so that neighbours
 * have their vertices at the same places. Barriers draws out a section from the map's data for the
 * right edge and mirrors it for the left.
 */
#include "art/roads/carriageway.h"

#include "art/roads/road_piece.h"
#include "art/roads/road_textures.h"
#include "art/roads/surfaces.h"

namespace nm {
namespace {

using namespace RoadLayout;

constexpr int DashCount = 8;
constexpr int RowsPerDash = 3;  // one of paint and two of gap
constexpr int FineRows = DashCount * RowsPerDash;
constexpr float HalfLine = 0.1f;                 // metres
constexpr float AsphaltEdge = Width / 2 + 0.5f;  // metres

class Paver {
public:
    Paver(const RoadStyle& style, bool fine, float seed)
        : style(style), fine(fine), seed(seed), wet(style.weather == Weather::Rain), asphalt(style["asphalt"]) {
        for (int row = 0; row <= FineRows; ++row) {
            // The coarse sheet drops every third row but keeps both ends of each dash: 0, 1, 3, 4,
            // 6 and so on to 24, which makes 17 rows in place of 25. Dashes relies on these rows
            // to share its vertices' places with the lanes beside it.
            if (fine || row % RowsPerDash != 2) rows.push_back(row);
        }
    }

    // Polished where the wheels run. Dust, or snow, lies in between.
    void Lane(float left, float right) {
        const Color track = style["track"], between = style["laneMiddle"];
        const auto at = [&](float share) { return Lerp(left, right, share); };
        if (!fine) return Strip({{left, Lerp(asphalt, track, 0.4f)}, {right, Lerp(asphalt, track, 0.4f)}});
        Strip({{left, asphalt}, {at(0.27f), track}, {at(0.5f), between}, {at(0.73f), track}, {right, asphalt}});
    }

    void Shoulder(float inner, float outer) {
        std::vector<Column> columns{
            {inner, asphalt}, {Lerp(inner, outer, 0.5f), style["shoulder"]}, {outer, style["verge"]}};
        // On the left side the outer edge has the smaller x. Turning the columns round keeps x
        // rising as in the other strips, so the triangles face the same way.
        if (outer < inner) std::ranges::reverse(columns);
        Strip(columns);
    }

    void Gap(float left, float right) { Strip({{left, asphalt}, {right, asphalt}}); }

    void Line(float middle, Color paint) { Paint(middle, paint, rows); }

    void Dashes(float middle) {
        for (int row = 0; row < FineRows; row += RowsPerDash) {
            Paint(middle, style["line"], {row, row + 1});
            Strip({{middle - HalfLine, asphalt}, {middle + HalfLine, asphalt}},
                  fine ? std::vector{row + 1, row + 2, row + 3} : std::vector{row + 1, row + 3}, false);
        }
    }

    MeshData mesh;

private:
    struct Column {
        float x;
        Color color;
    };

    void Strip(const std::vector<Column>& columns) { Strip(columns, rows, false); }

    void Paint(float middle, Color paint, const std::vector<int>& span) {
        Strip({{middle - HalfLine, paint}, {middle + HalfLine, paint}}, span, true);
    }

    void Strip(const std::vector<Column>& columns, const std::vector<int>& span, bool painted) {
        AddGrid(mesh, static_cast<int>(columns.size()), static_cast<int>(span.size()), [&](int column, int row) {
            const Vec2 at{columns[column].x, PieceLength * span[row] / FineRows};
            // No wear on rows 0 and 24, the ends of the piece. Neighbours may have other seeds,
            // and unequal shades would show as a seam where they meet.
            const float wear = span[row] % FineRows == 0 ? 0 : Noise(at.x * 0.45f + seed, at.y * 0.11f + seed);
            // Paint throws back some light in any weather, which keeps the lanes readable at night.
            const Finish finish{.gloss = wet && !painted ? 0.75f + 0.45f * wear : 0, .glow = painted ? 0.45f : 0};
            return Vertex{{at.x, 0, at.y},
                          Axis::Up,
                          at / RoadTextures::AsphaltTile,
                          columns[column].color.Shaded(painted ? 1 : 1 + 0.055f * wear),
                          Vertex::Pack(finish)};
        });
    }

    const RoadStyle& style;
    bool fine;
    float seed;
    bool wet;
    Color asphalt;
    std::vector<int> rows;
};

}  // namespace

MeshData Asphalt(const RoadStyle& style, bool oneWay, bool fine, float seed) {
    constexpr float OuterLine = LaneCount * LaneWidth / 2;  // metres
    constexpr float DoubleLine = 1.8f * HalfLine;           // from the middle of the road to that of each line
    Paver paver{style, fine, seed};
    // Half the width that paint takes up at a lane's edge. The double line needs an edge at
    // exactly 0, and so an even LaneCount. Its lines cover 0.08 to 0.28 on either side, so the
    // lanes stop at 0.28 and Gap fills the 0.16 between the lines.
    const auto halfLineAt = [&](float x) { return x == 0 && !oneWay ? DoubleLine + HalfLine : HalfLine; };
    for (int lane = 0; lane < LaneCount; ++lane) {
        const float left = lane * LaneWidth - OuterLine, right = left + LaneWidth;
        paver.Lane(left + halfLineAt(left), right - halfLineAt(right));
        // The outer edges get solid lines below, and so does the middle of a two-way road.
        if (lane > 0 && (left != 0 || oneWay)) paver.Dashes(left);
    }
    for (const float side : {-1.f, 1.f}) {
        paver.Shoulder(side * (OuterLine + HalfLine), side * AsphaltEdge);
        paver.Line(side * OuterLine, style[oneWay && side < 0 ? "centreLine" : "line"]);
        if (!oneWay) paver.Line(side * DoubleLine, style["centreLine"]);
    }
    if (!oneWay) paver.Gap(HalfLine - DoubleLine, DoubleLine - HalfLine);
    return std::move(paver.mesh);
}

MeshData Barriers(const RoadStyle& style, int cuts) {
    MeshData right;
    for (const Json& face : style.map["barrier"].Items()) {
        const Vec2 from = face["from"].As<Vec2>(), to = face["to"].As<Vec2>();
        // The order of the two points decides which way a face looks: on the right edge, one that
        // goes up from {0, 0} to {0, 1} has the normal {-1, 0, 0}, towards the road.
        const Vec3 normal = Normalized(glm::cross(Axis::Forward, Vec3{to - from, 0}));
        const Color color = style.ColorOf(face["color"]);
        const Rgba8 finish = Vertex::Pack({.glow = face.Get("glow", 0.f)});
        AddGrid(right, 2, cuts + 1, [&](int column, int cut) {
            const Vec2 at = (column == 0 ? from : to) + Vec2{Width / 2, 0};
            return Vertex{{at, PieceLength * cut / cuts}, normal, {}, color, finish};
        });
    }
    MeshData both = right;
    both.Append(right, Compose(Vec3{0}, NoRotation, {-1, 1, 1}));
    return both;
}

}  // namespace nm
