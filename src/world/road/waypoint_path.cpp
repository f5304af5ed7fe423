#include "world/road/waypoint_path.h"

#include "art/roads/road_piece.h"
#include "engine/base/json.h"

namespace nm {
namespace {

// As the road's control points are spaced, so that each of those falls on a waypoint.
constexpr float Spacing = RoadLayout::PieceLength / 3;
// Paths are chained end to end and lanes offset along world X, so both ends run straight and level for this long.
constexpr float StraightEnds = RoadLayout::PieceLength;

Curve ReadOffset(const Json& json, float length) {
    const Curve curve = json.As<Curve>();
    const auto& keys = curve.keys();
    if (keys.size() < 2 || keys.front().value != 0 || keys.back().value != 0) json.Fail("must begin and end at 0");
    if (keys.front().time < StraightEnds || keys.back().time > length - StraightEnds) {
        json.Fail("must leave the first and last 100 m straight");
    }
    // A level key beyond each end eases the curve in and out.
    std::vector<Curve::Key> eased{{0, 0}};
    eased.insert(eased.end(), keys.begin(), keys.end());
    eased.push_back({length, 0});
    return Curve{eased};
}

WaypointPath ReadPath(const Json& json) {
    const float length = json["length"].As<float>();
    const Curve side = ReadOffset(json["side"], length);
    const Curve height = ReadOffset(json["height"], length);

    // The first waypoint stands a metre up, and is lowered onto the road once that is laid.
    WaypointPath path{json["name"].As<std::string>(), {Axis::Up}};
    Vec3 point{0};
    // One point beyond the length, so that rounding cannot cost the last piece.
    for (int i = 0; i <= RoundToInt(length / Spacing); ++i) {
        const float along = (i + 1) * Spacing;
        const Vec2 across{side.Evaluate(along), height.Evaluate(along)};
        const float drift = glm::distance(across, Vec2{point});
        if (drift > Spacing / 4) json.Fail("turns or climbs too steeply");
        point = {across, point.z + std::sqrt(Spacing * Spacing - drift * drift)};
        path.points.push_back(point);
    }
    return path;
}

}  // namespace

std::vector<WaypointPath> LoadWaypointPaths() {
    std::vector<WaypointPath> paths;
    for (const Json& json : Json::Load("roads/paths.json")["paths"].Items()) paths.push_back(ReadPath(json));
    return paths;
}

}  // namespace nm
