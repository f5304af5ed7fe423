#include "art/geometry/shell.h"

namespace nm {

// Removes one point at a time by sliding it onto a neighbour. A point on a seam (the border of a coat, a hard edge
// or the shell's rim) only slides along that seam.
class Shell::Simplifier {
public:
    Simplifier(Shell& shell, float distance, float angle)
        : points(shell.points),
          faces(shell.faces),
          distance(distance),
          leastCosine(std::cos(angle * DegToRad)),
          facesAt(points.size()) {
        for (size_t i = 0; i < faces.size(); ++i) {
            for (Corner& corner : faces[i].corners) {
                corner.normal = Normalized(corner.normal);
                facesAt[corner.point].push_back(static_cast<int>(i));
            }
        }
    }

    void TryRemove(int point) {
        fan.clear();
        for (const int index : facesAt[point]) {
            Face face = faces[index];
            if (face.coat == Hole) continue;
            std::ranges::rotate(face.corners, std::ranges::find(face.corners, point, &Corner::point));
            fan.push_back({index, face});
        }
        std::vector<int> targets = SeamEnds();
        if (targets.empty()) {
            for (const Blade& blade : fan) targets.push_back(blade.face.corners[1].point);
        } else if (targets.size() != 2 || !LiesBetween(points[point], points[targets[0]], points[targets[1]])) {
            return;
        }
        std::ranges::sort(targets, {}, [&](int target) { return glm::distance(points[target], points[point]); });
        for (const int target : targets) {
            if (TrySlide(point, target)) return;
        }
    }

private:
    // A face around the point being removed, which is its first corner.
    struct Blade {
        int index;
        Face face;
    };

    static bool OnSameSide(const Face& a, const Face& b) {
        return a.coat == b.coat && glm::dot(a.corners[0].normal, b.corners[0].normal) > 0.9995f;
    }

    // The neighbours to which a seam leads.
    std::vector<int> SeamEnds() const {
        std::vector<int> ends;
        for (const Blade& blade : fan) {
            for (const int side : {1, 2}) {
                const int neighbour = blade.face.corners[side].point;
                const bool isSmooth = std::ranges::any_of(fan, [&](const Blade& other) {
                    return other.face.corners[3 - side].point == neighbour && OnSameSide(blade.face, other.face);
                });
                if (!isSmooth && std::ranges::find(ends, neighbour) == ends.end()) ends.push_back(neighbour);
            }
        }
        return ends;
    }

    bool LiesBetween(const Vec3& point, const Vec3& a, const Vec3& b) const {
        const float along = glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
        return glm::distance(point, Lerp(a, b, along)) < distance / 2;
    }

    Vec3 AreaNormal(const Face& face) const {
        const auto& [a, b, c] = face.corners;
        return glm::cross(points[b.point] - points[a.point], points[c.point] - points[a.point]);
    }

    // The target as a corner of a face on the same side of the seam.
    const Corner* CornerAt(int target, const Face& side) const {
        for (const Blade& blade : fan) {
            const auto found = std::ranges::find(blade.face.corners, target, &Corner::point);
            if (found != blade.face.corners.end() && OnSameSide(blade.face, side)) return &*found;
        }
        return nullptr;
    }

    // Whether the face, once its first corner has moved, still lies and shades as it did where that corner was.
    bool KeepsShape(const Face& before, const Face& after) const {
        const Vec3 area = AreaNormal(after), old = AreaNormal(before), gone = points[before.corners[0].point];
        if (glm::dot(area, old) <= 0.8f * glm::length(area) * glm::length(old)) return false;
        const auto offset = [&](int corner) { return points[after.corners[corner % 3].point] - gone; };
        if (std::abs(glm::dot(offset(0), area)) > distance * glm::length(area)) return false;

        Vec3 normal{0};
        for (int k = 0; k < 3; ++k) {
            const float weight = glm::dot(glm::cross(offset(k + 1), offset(k + 2)), area) / glm::dot(area, area);
            if (weight < -0.05f) return true;  // another face covers the place
            normal += after.corners[k].normal * weight;
        }
        return glm::dot(Normalized(normal), before.corners[0].normal) >= leastCosine;
    }

    bool TrySlide(int point, int target) {
        std::vector<Blade> slid = fan;
        for (Blade& blade : slid) {
            const Face before = blade.face;
            if (before.corners[1].point == target || before.corners[2].point == target) {
                blade.face.coat = Hole;
                continue;
            }
            const Corner* corner = CornerAt(target, before);
            if (!corner) return false;
            blade.face.corners[0] = *corner;
            if (!KeepsShape(before, blade.face)) return false;
        }
        for (const Blade& blade : slid) {
            faces[blade.index] = blade.face;
            if (blade.face.coat != Hole) facesAt[target].push_back(blade.index);
        }
        facesAt[point].clear();
        return true;
    }

    const std::vector<Vec3>& points;
    std::vector<Face>& faces;
    const float distance;
    const float leastCosine;
    std::vector<std::vector<int>> facesAt;
    std::vector<Blade> fan;
};

void Shell::Simplify(float distance, float angle) {
    Simplifier simplifier(*this, distance, angle);
    // Newest first: the points that cuts have added are the ones least needed.
    constexpr int Passes = 2;
    for (int pass = 0; pass < Passes; ++pass) {
        for (int point = static_cast<int>(points.size()) - 1; point >= 0; --point) simplifier.TryRemove(point);
    }
    std::erase_if(faces, [](const Face& face) { return face.coat == Hole; });
}

}  // namespace nm
