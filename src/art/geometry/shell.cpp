/*
 * Keeps a surface as faces over shared points, so that shapes can be cut into it along a
 * projection. Cut has a Knife split the nearby faces along the outline, sorts the pieces into
 * inside and outside, then recoats, sinks or removes the inner ones. Normals belong to face
 * corners rather than points, which lets hard edges stay connected. Extract turns the faces back
 * into a mesh, with a brush for each coat.
 */
#include "art/geometry/shell.h"

#include <map>
#include <set>
#include <tuple>

namespace nm {
namespace {

// Points nearer than this to a cut count as lying on it.
constexpr float Tolerance = 2e-4f;  // metres

Rect Extent(const auto& points) {
    // Starts inside out, so that the first point sets both ends.
    Rect extent{Vec2{1e9f}, Vec2{-1e9f}};
    for (const Vec2& point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return extent;
}

float Least(const Vec3& weights) {
    return std::min({weights.x, weights.y, weights.z});
}

}  // namespace

// Splits the faces near one outline until none of them straddles it.
class Shell::Knife {
public:
    // Corners are pricked before the edges are sliced, so that a stroke ends at points of the
    // surface and not in the middle of a face.
    Knife(Shell& shell, const Projection& view, const Outline& outline) : shell(shell), view(view) {
        const Rect area = Extent(outline);
        // The margin is wider than Tolerance, so faces that only touch the outline are included.
        const Rect reach{area.min - 0.002f, area.max + 0.002f};
        for (size_t i = 0; i < shell.faces.size(); ++i) {
            const auto& [a, b, c] = shell.faces[i].corners;
            const Rect extent = Extent(std::array{Flat(a.point), Flat(b.point), Flat(c.point)});
            const Rect shared = extent.Intersection(reach);
            if (shared.min.x <= shared.max.x && shared.min.y <= shared.max.y) near.push_back(static_cast<int>(i));
        }
        for (const Vec2& corner : outline) Prick(corner);
        for (size_t i = 0; i < outline.size(); ++i) Slice(outline[i], outline[(i + 1) % outline.size()]);
    }

    std::vector<int> near;

private:
    Vec2 Flat(int point) const { return view.Flatten(shell.points[point]); }

    void Add(const Face& face) {
        // New pieces join the list, so later corners and strokes can split them again. Indices are
        // kept because the face list may move as it grows.
        near.push_back(static_cast<int>(shell.faces.size()));
        shell.faces.push_back(face);
    }

    // Makes a corner of the outline a point of the surface.
    void Prick(const Vec2& at) {
        // The count is fixed first: the pieces made here already have the corner as a point.
        for (size_t i = 0, count = near.size(); i < count; ++i) {
            // A copy, since Add may move the faces in memory.
            const Face face = shell.faces[near[i]];
            const Vec3 weights = shell.Weights(view, face, at);
            // Requires the corner to be strictly inside; on an edge, one of the three new faces
            // would have no area.
            if (!(Least(weights) > 1e-5f) || !shell.Sees(view, face)) continue;
            Vec3 position{0}, normal{0};
            for (int k = 0; k < 3; ++k) {
                position += shell.points[face.corners[k].point] * weights[k];
                normal += face.corners[k].normal * weights[k];
            }
            const Corner middle{shell.AddPoint(position), normal};
            const auto& [a, b, c] = face.corners;
            shell.faces[near[i]].corners = {a, b, middle};
            Add({{b, c, middle}, face.coat});
            Add({{c, a, middle}, face.coat});
        }
    }

    // The point at which the edge between two points crosses the stroke, made once for both faces of the edge.
    std::optional<int> Crossing(int a, int b, const Vec2& from, const Vec2& along, float length) {
        // Neighbouring faces run along their shared edge in opposite directions. Sorting the ends
        // gives both the same key, and so the same point, which leaves no crack.
        if (a > b) std::swap(a, b);
        const float sideA = Cross(along, Flat(a) - from), sideB = Cross(along, Flat(b) - from);
        // An end that lies on the stroke is no crossing. This avoids slivers and lets the repeated
        // splitting come to an end.
        if (std::min(sideA, sideB) > -Tolerance || std::max(sideA, sideB) < Tolerance) return std::nullopt;
        // `along` has unit length, so both sides are distances: 3 and -1 put the crossing at 3 / 4
        // of the way from a to b.
        const Vec3 position = Lerp(shell.points[a], shell.points[b], sideA / (sideA - sideB));
        const float distance = glm::dot(view.Flatten(position) - from, along);
        if (distance < -Tolerance || distance > length + Tolerance) return std::nullopt;
        // Leaves alone whatever lies below the limit along the view, such as the far side of a
        // body.
        if (glm::dot(position, view.out) < view.limit) return std::nullopt;
        const auto [entry, isNew] = crossings.try_emplace({a, b}, 0);
        if (isNew) entry->second = shell.AddPoint(position);
        return entry->second;
    }

    void Slice(const Vec2& from, const Vec2& to) {
        const float length = glm::distance(from, to);
        if (length < Tolerance) return;
        // The stored points belong to one stroke; another may cross the same edge elsewhere.
        crossings.clear();
        // Both halves of a split face are looked at again, for the second edge that the stroke crosses.
        for (size_t i = 0; i < near.size();) {
            if (!SplitOnce(near[i], from, (to - from) / length, length)) ++i;
        }
    }

    bool SplitOnce(int index, const Vec2& from, const Vec2& along, float length) {
        for (int k = 0; k < 3; ++k) {
            const Face& face = shell.faces[index];
            const Corner a = face.corners[k], b = face.corners[(k + 1) % 3], c = face.corners[(k + 2) % 3];
            const std::optional<int> point = Crossing(a.point, b.point, from, along, length);
            if (!point) continue;
            const Vec3& start = shell.points[a.point];
            // Measured from this face's own first corner, since Crossing may have swapped the
            // ends.
            const float share =
                glm::distance(start, shell.points[*point]) / glm::distance(start, shell.points[b.point]);
            const Corner middle{*point, Lerp(a.normal, b.normal, share)};
            shell.faces[index].corners = {a, middle, c};
            Add({{middle, b, c}, face.coat});
            return true;
        }
        return false;
    }

    Shell& shell;
    const Projection& view;
    std::map<std::pair<int, int>, int> crossings;
};

Shell::Shell(const MeshData& surface, Coat coat) {
    std::map<std::tuple<float, float, float>, int> known;
    std::vector<Corner> corners;
    for (const Vertex& vertex : surface.vertices) {
        // Vertices in the same place share a point even if their normals differ: a box with 24
        // vertices gets 8 points. Cutting relies on this to tell which faces are neighbours.
        const auto [entry, isNew] = known.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z}, 0);
        if (isNew) entry->second = AddPoint(vertex.position);
        corners.push_back({entry->second, vertex.normal});
    }
    const std::vector<uint32_t>& indices = surface.indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        faces.push_back({{corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]}, coat});
    }
}

int Shell::AddPoint(const Vec3& point) {
    points.push_back(point);
    return static_cast<int>(points.size()) - 1;
}

bool Shell::Sees(const Projection& view, const Face& face) const {
    constexpr float EdgeOn = 0.02f;  // the least cosine between a face and the view
    const Vec3 &a = points[face.corners[0].point], &b = points[face.corners[1].point],
               &c = points[face.corners[2].point];
    const Vec3 normal = glm::cross(b - a, c - a);
    // Faces within about one degree of edge-on count as unseen, as do those whose centre is not
    // above the limit. Comparing sums with 3 * limit saves the division.
    return glm::dot(normal, view.out) > EdgeOn * glm::length(normal) && glm::dot(a + b + c, view.out) > 3 * view.limit;
}

Vec3 Shell::Weights(const Projection& view, const Face& face, const Vec2& at) const {
    const auto offset = [&](int corner) { return view.Flatten(points[face.corners[corner].point]) - at; };
    const Vec2 a = offset(0), b = offset(1), c = offset(2);
    const Vec3 areas{Cross(b, c), Cross(c, a), Cross(a, b)};
    const float whole = areas.x + areas.y + areas.z;
    // Each weight is the share of the area opposite its corner: the centre gets a third of each,
    // and corner 0 gets (1, 0, 0). The winding cancels out. A face without area as seen in this
    // view gets -1, which callers take as outside.
    return whole == 0 ? Vec3{-1} : areas / whole;
}

void Shell::Cut(const Projection& view, const Outline& outline, const Inlay& inlay) {
    // Round numbers would put the outline's corners exactly on the grid's edges, where they cannot be pricked.
    Outline nudged = outline;
    for (Vec2& corner : nudged) corner += Vec2{3.1e-5f, 4.3e-5f};

    std::vector<int> inside, outside;
    const Knife knife(*this, view, nudged);
    for (const int index : knife.near) {
        const auto& [a, b, c] = faces[index].corners;
        // No piece straddles the outline any more, so its centre speaks for all of it.
        const Vec2 middle = view.Flatten(points[a.point] + points[b.point] + points[c.point]) / 3.f;
        (Sees(view, faces[index]) && Outlines::Contains(nudged, middle) ? inside : outside).push_back(index);
    }
    // Coats come before Displace, whose walls may take them over. Holes go last, because erasing
    // shifts the indices in both lists. A Hole with depth and a wall coat of its own thus leaves
    // just its walls.
    if (inlay.coat != Unchanged) {
        for (const int index : inside) faces[index].coat = inlay.coat;
    }
    if (inlay.depth != 0) Displace(inside, outside, view.out * -inlay.depth, inlay.wallCoat);
    std::erase_if(faces, [](const Face& face) { return face.coat == Hole; });
}

void Shell::Displace(const std::vector<int>& inside, const std::vector<int>& outside, const Vec3& offset,
                     Coat wallCoat) {
    // Edges are kept with their direction. Neighbours run along a shared edge in opposite ways, so
    // an inner edge from a to b lies on the rim if an outer face has b to a.
    std::set<std::pair<int, int>> outerEdges;
    for (const int index : outside) {
        const auto& corners = faces[index].corners;
        for (int k = 0; k < 3; ++k) outerEdges.emplace(corners[k].point, corners[(k + 1) % 3].point);
    }
    std::map<int, int> moved;
    for (const int index : inside) {
        const auto before = faces[index].corners;
        const Coat wall = wallCoat == Unchanged ? faces[index].coat : wallCoat;
        for (Corner& corner : faces[index].corners) {
            // Each point is copied once, so the inner faces stay joined. The old point remains for
            // the outer faces and the top of the wall.
            const auto [entry, isNew] = moved.try_emplace(corner.point, 0);
            if (isNew) entry->second = AddPoint(points[corner.point] + offset);
            corner.point = entry->second;
        }
        for (int k = 0; k < 3; ++k) {
            const int a = before[k].point, b = before[(k + 1) % 3].point;
            // Edges between two inner faces, or at an open border of the surface, get no wall.
            if (!outerEdges.contains({b, a})) continue;
            const Vec3 normal = Normalized(glm::cross(Normalized(points[b] - points[a]), Normalized(offset)));
            faces.push_back({{{{a, normal}, {b, normal}, {moved[b], normal}}}, wall});
            faces.push_back({{{{a, normal}, {moved[b], normal}, {moved[a], normal}}}, wall});
        }
    }
}

std::optional<Vec3> Shell::Hit(const Projection& view, const Vec2& at) const {
    std::optional<Vec3> nearest;
    for (const Face& face : faces) {
        const Vec3 weights = Weights(view, face, at);
        // The slack keeps a point on the edge between two faces from slipping past both through
        // rounding.
        if (Least(weights) < -1e-3f || !Sees(view, face)) continue;
        Vec3 position{0};
        for (int k = 0; k < 3; ++k) position += points[face.corners[k].point] * weights[k];
        // Of several layers, the one furthest along view.out wins.
        if (!nearest || glm::dot(position - *nearest, view.out) > 0) nearest = position;
    }
    return nearest;
}

MeshData Shell::Extract(const std::function<std::optional<Brush>(Coat)>& brushOf) const {
    MeshData mesh;
    for (const Face& face : faces) {
        const std::optional<Brush> brush = brushOf(face.coat);
        // A coat without a brush is left out, so one shell can be extracted in parts.
        if (!brush) continue;
        for (const Corner& corner : face.corners) {
            // Blended normals come out shorter than one, and opposite ones can cancel to zero, in
            // which case Up stands in.
            const Vec3 normal = Normalized(corner.normal);
            mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({points[corner.point], normal == Vec3{0} ? Axis::Up : normal, Vec2{0}, brush->color,
                                     Vertex::Pack(brush->finish)});
        }
    }
    return Welded(mesh);
}

}  // namespace nm
