/*
 * Builds one free-standing piece of a vehicle from its JSON detail. KindOf picks the builder by
 * the key that is present, and Add wraps it with the coat, the placement and the mirroring. The
 * builders therefore work around their own origin and need not know where the piece goes.
 * LeastFineness is not consulted by Add, so callers have to compare it themselves.
 */
#include "art/cars/solids.h"

#include "art/cars/coats.h"
#include "engine/base/json.h"

namespace nm::Solids {
namespace {

int Sides(Fineness fineness) {
    return ByFineness(fineness, 6, 10, 10, 12, 18);
}

// Fails on the list itself, so that the error belongs to the recipe's entry. The builders below
// rely on the minimum when they use the first and last points.
template <class T>
std::vector<T> Points(const Json& list, size_t least) {
    std::vector<T> points = list.AsList<T>();
    if (points.size() < least) list.Fail("too few points");
    return points;
}

// A profile point is (radius, distance along Z), because the quarter turn lays the lathe's Y axis
// along Z.
void TurnAboutZ(MeshBuilder& mesh, const std::vector<Vec2>& profile, Fineness fineness) {
    mesh.At(Compose(Vec3{0}, Euler(90, 0, 0)), [&] { mesh.Lathe(profile, Sides(fineness), 50); });
}

void AddBox(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    const Vec3 size = detail["box"].As<Vec3>();
    const float bevel = detail.Get("bevel", 0.f);
    // A plain box also drops the taper, which is read only together with a bevel.
    if (bevel <= 0 || fineness == Fineness::Far) return mesh.Box(Vec3{0}, size);
    mesh.BevelledBox(Vec3{0}, size, bevel, detail.Get("taper", Vec2{1}));
}

void AddBall(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    mesh.Ellipsoid(Vec3{0}, detail["ball"].As<Vec3>(), Sides(fineness));
}

void AddTube(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    mesh.Tube(Points<Vec3>(detail["tube"], 2), detail["radius"].As<float>(), ByFineness(fineness, 3, 4, 5, 6, 8));
}

void AddLathe(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    TurnAboutZ(mesh, Points<Vec2>(detail["lathe"], 2), fineness);
}

// An upright plate, drawn as (z, y).
void AddFin(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    const Outline outline = Outlines::Rounded(Points<Vec2>(detail["fin"], 3), detail.Get("round", 0.f),
                                              ByFineness(fineness, 0, 0, 1, 2, 3));
    const float half = detail["thickness"].As<float>() / 2;
    // Extrude works along Z; the turn sends the outline's first axis to +Z and the thickness
    // across the car, centred on the origin.
    mesh.At(Compose(Vec3{0}, Euler(0, -90, 0)), [&] { mesh.Extrude(outline, -half, half); });
}

// An aerofoil through stations of (x, y, z), with its chord at the root and at the tip.
void AddWing(MeshBuilder& mesh, const Json& detail, Fineness) {
    static const Outline foil{{0.5f, 0},     {0.44f, 0.4f},  {0.2f, 0.5f},  {-0.2f, 0.45f}, {-0.5f, 0.75f},
                              {-0.5f, 0.5f}, {-0.2f, -0.2f}, {0.2f, -0.5f}, {0.44f, -0.35f}};
    const std::vector<Vec3> stations = Points<Vec3>(detail["wing"], 2);
    const Vec2 chords = detail["chord"].As<Vec2>();
    const float thickness = detail["thickness"].As<float>();
    std::vector<MeshBuilder::Ring> rings;
    for (size_t i = 0; i < stations.size(); ++i) {
        // The chord follows X, not the station's index: with stations at 0, 0.2 and 0.8 and chords
        // 0.4 and 0.2, the middle one gets 0.35.
        const float chord = Lerp(chords.x, chords.y, InverseLerp(stations.front().x, stations.back().x, stations[i].x));
        // The direction runs between the two neighbours; at either end the station itself replaces
        // the missing one.
        const Vec3 along = stations[std::min(i + 1, stations.size() - 1)] - stations[i > 0 ? i - 1 : 0];
        // At the middle of the car the section stands upright, so that the mirrored halves meet
        // without a step. Elsewhere it leans square to the wing, which needs neighbours that
        // differ in X or Y.
        const Vec3 up = stations[i].x == 0 ? Axis::Up : glm::normalize(Vec3{-along.y, along.x, 0});
        MeshBuilder::Ring& ring = rings.emplace_back();
        for (auto point = foil.rbegin(); point != foil.rend(); ++point) {
            ring.push_back(stations[i] + up * (point->y * thickness) + Axis::Forward * (point->x * chord));
        }
    }
    // A last ring with all its points at the tip station closes the wing. It needs as many points
    // as the other rings.
    rings.emplace_back(foil.size(), stations.back());
    mesh.Loft(rings, true, 60);
}

void AddPipe(MeshBuilder& mesh, const Json& detail, Fineness fineness) {
    const float radius = detail["pipe"].As<float>(), bore = radius * 0.78f;
    constexpr float Mouth = -0.06f;  // metres along the pipe
    TurnAboutZ(mesh, {{bore, Mouth}, {radius, Mouth + 0.005f}, {radius, 0.06f}}, fineness);
    // Switches from the detail's coat to the dark inside, a shallow cone that ends 3 cm behind the
    // mouth.
    mesh.With(Coats::BrushOf(Coats::Void));
    TurnAboutZ(mesh, {{0, Mouth + 0.03f}, {bore, Mouth}}, fineness);
}

struct Kind {
    std::string_view key;
    void (*add)(MeshBuilder&, const Json&, Fineness);
};
// The order decides when a detail has several of these keys: the first row that matches wins.
constexpr Kind Kinds[] = {{"box", AddBox}, {"ball", AddBall}, {"tube", AddTube}, {"lathe", AddLathe},
                          {"fin", AddFin}, {"wing", AddWing}, {"pipe", AddPipe}};

const Kind* KindOf(const Json& detail) {
    const auto found = std::ranges::find_if(Kinds, [&](const Kind& kind) { return detail.Has(kind.key); });
    return found == std::end(Kinds) ? nullptr : found;
}

}  // namespace

bool Describes(const Json& detail) {
    return KindOf(detail) != nullptr;
}

Fineness LeastFineness(const Json& detail) {
    // Without "from" a piece is left out of the far mesh only.
    if (!detail.Has("from")) return Fineness::Traffic;
    return detail["from"].AsOneOf<Fineness>({{"far", Fineness::Far},
                                             {"rival", Fineness::Rival},
                                             {"race", Fineness::Race},
                                             {"showroom", Fineness::Showroom}});
}

void Add(MeshBuilder& mesh, const Json& detail, const Vec3& anchor, Color accent, Fineness fineness) {
    const Kind* kind = KindOf(detail);
    if (!kind) detail.Fail("expected a box, ball, tube, lathe, fin, wing or pipe");
    const Vec3 position = anchor + detail.Get("offset", Vec3{0});
    const Mat4 placement = Compose(position, Euler(detail.Get("turn", Vec3{0})), detail.Get("scale", Vec3{1}));
    const auto build = [&] {
        // The brush is set inside `build`, so each run starts with the detail's own coat even
        // after AddPipe has changed it.
        mesh.With(Coats::BrushOf(Coats::Named(detail["as"]), accent));
        mesh.At(placement, [&] { kind->add(mesh, detail, fineness); });
    };
    // Wings and tubes describe one half and are mirrored even from the middle. Other pieces are
    // doubled only when more than 5 mm off centre, so an offset of 0.004 gives a single piece.
    const bool isHalf = detail.Has("wing") || detail.Has("tube");
    if (isHalf || std::abs(position.x) > 0.005f) return mesh.Mirrored(build);
    build();
}

}  // namespace nm::Solids
