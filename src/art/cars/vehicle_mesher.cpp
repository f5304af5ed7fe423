/*
 * Builds one half of a vehicle, at x of 0 and above, and mirrors it when the meshes are put
 * together. Build sets the order: details are cut or added first, then the fitting points are
 * found on the result, then come arches, underside, windows and interior, and Assemble gathers
 * everything. The skin lives in bodyShell and cabinShell, which the cuts change in place, while
 * separate pieces collect in solids and looseParts. Places along the body are given as T, from 0
 * at the tail to 1 at the nose. Fineness decides at each step what is worth its triangles.
 */
#include "art/cars/vehicle_mesher.h"

#include "art/cars/solids.h"

namespace nm {
namespace {

using Side = BodyView::Side;

constexpr float WellDepth = 0.3f;  // metres
constexpr Shell::Coat LampCoats[] = {Coats::Head, Coats::Tail, Coats::Amber, Coats::Red, Coats::Blue};

Shell HalfShell(const std::vector<MeshBuilder::Ring>& rings, Shell::Coat coat, Fineness fineness) {
    MeshBuilder builder;
    builder.Loft(rings, false, fineness == Fineness::Far ? 50 : 75);
    // The halves meet smoothly.
    for (Vertex& vertex : builder.data().vertices) {
        // A normal without x is its own mirror image, so both copies of a point on the seam are
        // shaded alike.
        if (vertex.position.x == 0) vertex.normal.x = 0;
    }
    return Shell(builder.TakeData(), coat);
}

// An arch, seen from the side, with legs that reach below any floor.
Outline ArchOutline(const Vec3& hub, float radius, int steps) {
    // Points are (z, y), running from the front leg over the top to the rear leg. With 7 steps
    // there are 8 on the arc and 10 in all.
    Outline outline{{hub.z + radius, -0.1f}};
    for (int step = 0; step <= steps; ++step) {
        const float angle = Pi * step / steps;
        outline.emplace_back(hub.z + radius * std::cos(angle), hub.y + radius * std::sin(angle));
    }
    outline.emplace_back(hub.z - radius, -0.1f);
    return outline;
}

// Little of the sky reaches the parts near the ground.
void DarkenLowParts(MeshData& mesh, float floor) {
    for (Vertex& vertex : mesh.vertices) {
        // Light rises from 0.66 at 0.1 below the floor to full at 0.5 above it; at 0.2 above,
        // halfway, it is 0.83.
        const float light = Lerp(0.66f, 1.f, SmoothStep(floor - 0.1f, floor + 0.5f, vertex.position.y));
        // Parts whose finish has more than 0.3 in its blue channel keep their full colour, however
        // low they sit.
        const float glow = vertex.finish.ToColor().b;
        vertex.color = vertex.color.ToColor().Shaded(glow > 0.3f ? 1 : light);
    }
}

}  // namespace

VehicleMesher::VehicleMesher(const VehicleRecipe& recipe, Fineness fineness)
    : recipe(recipe),
      fineness(fineness),
      body(recipe),
      bodyRings(body.Rings(fineness)),
      bodyShell(HalfShell(bodyRings, Coats::Paint, fineness)) {
    // The cabin and its shell are either both there or both empty, so testing one is enough.
    if (!recipe.cabin) return;
    cabin.emplace(body, *recipe.cabin, fineness);
    cabinShell = HalfShell(cabin->Rings(), recipe.cabin->coat, fineness);
}

VehicleMeshes VehicleMesher::Build(const VehicleRecipe& recipe, Fineness fineness) {
    VehicleMesher mesher(recipe, fineness);
    for (const Json& detail : recipe.details) mesher.AddDetail(detail);
    // Details may have changed the surface that the plate is fitted to, so they go first.
    // AddInterior reads the driver's eye and the steering wheel that are found here.
    mesher.FindMounts();
    // At Far the wheels are not set into wells, so the body stays whole.
    if (!recipe.hovers && fineness > Fineness::Far) {
        for (const float axle : recipe.axles) mesher.CutArch(axle);
    }
    if (fineness >= Fineness::Rival) mesher.AddUnderside();
    if (mesher.cabin) {
        // The windows must be cut before AddInterior, whose lining leaves out whatever is glass by
        // then.
        mesher.cabin->CutWindows(*mesher.cabinShell);
        mesher.Simplify(*mesher.cabinShell);
        if (!recipe.hovers && fineness > Fineness::Far) mesher.AddMirrors();
        if (fineness >= Fineness::Race) mesher.AddInterior();
    }
    // The body waits until the arches and the interior have been cut into it.
    mesher.Simplify(mesher.bodyShell);
    return mesher.Assemble();
}

void VehicleMesher::Simplify(Shell& shell) const {
    // The five values of ByFineness run from the coarsest mesh to the finest, here and below.
    shell.Simplify(ByFineness(fineness, 0.04f, 0.006f, 0.004f, 0.0025f, 0.001f),
                   ByFineness(fineness, 25.f, 4.f, 3.f, 2.f, 0.5f));
}

Shell& VehicleMesher::ShellFor(const BodyView& view, const Json& detail) {
    // Roof details always go to the cabin; those on other sides do so only if they ask for it.
    if (view.side != Side::Roof && !detail.Get("cabin", false)) return bodyShell;
    if (!cabinShell) detail.Fail("this vehicle has no cabin");
    return *cabinShell;
}

void VehicleMesher::AddDetail(const Json& detail) {
    if (fineness < Solids::LeastFineness(detail)) return;
    const int count = detail.Get("repeat", 1);
    for (int i = 0; i < count; ++i) {
        Vec3 shift{0};
        // The first copy stays in place, so a detail that is not repeated needs no step. On a
        // surface the step is flat, else it is in space. Three copies with a step of 0.2 are
        // shifted by 0, 0.2 and 0.4.
        if (i > 0) shift = detail.Has("on") ? Vec3{detail["step"].As<Vec2>(), 0} : detail["step"].As<Vec3>();
        shift *= static_cast<float>(i);
        if (Solids::Describes(detail)) {
            AddSolid(detail, shift);
        } else {
            CutDetail(detail, shift);
        }
    }
}

Outline VehicleMesher::OutlineOf(const Json& detail, const BodyView& view, const Vec2& shift) const {
    // Shifts are added in the detail's own coordinates, before Place turns them into those of the
    // view. A rectangle is opened into its corners first, so that each corner is placed by itself.
    const auto placed = [&](const Json& list, size_t least) {
        Outline points = list.AsList<Vec2>();
        if (points.size() < least) list.Fail("too few points");
        if (detail.Has("rect")) points = Outlines::Rectangle(points[0], points[1]);
        for (Vec2& point : points) point = view.Place(point + shift);
        return points;
    };
    if (detail.Has("circle")) {
        // Only the centre goes through Place; the radius is used as it stands, like the width of a
        // line below.
        return Outlines::Ellipse(view.Place(detail["circle"].As<Vec2>() + shift), Vec2{detail["radius"].As<float>()},
                                 ByFineness(fineness, 4, 8, 12, 16, 20), 45);
    }
    if (detail.Has("line")) return Outlines::Stroke(placed(detail["line"], 2), detail["width"].As<float>());
    const Outline corners = detail.Has("rect") ? placed(detail["rect"], 2) : placed(detail["shape"], 3);
    return Outlines::Rounded(corners, detail.Get("round", 0.f), ByFineness(fineness, 0, 0, 1, 2, 3));
}

void VehicleMesher::CutDetail(const Json& detail, const Vec2& shift) {
    const BodyView view(body, BodyView::SideNamed(detail["on"]));
    Shell& shell = ShellFor(view, detail);
    const Outline outline = OutlineOf(detail, view, shift);
    const Shell::Coat coat = Coats::Named(detail["as"]);
    // The border is a larger cut in its own coat, made first. The detail then covers its middle
    // and leaves a rim as wide as borderWidth.
    if (detail.Has("border") && fineness >= Fineness::Race) {
        const Outline border = Outlines::Grown(outline, detail.Get("borderWidth", 0.014f));
        shell.Cut(view.projection, border, {Coats::Named(detail["border"])});
    }
    // Walls double the triangles of an outline, so a coarser mesh keeps only the deep ones.
    const float depth = detail.Get("depth", 0.f);
    // Depth counts inwards, and a negative one raises the surface. A depth of 0.02 gets walls at
    // Race, where 0.012 is enough, but is cut flat at Rival, which asks for 0.03.
    const bool hasRelief = std::abs(depth) >= ByFineness(fineness, 1.f, 0.2f, 0.03f, 0.012f, 0.f);
    // Unless the recipe names a coat for the walls, a raised detail keeps its own all round and a
    // sunken one is edged in trim.
    const Shell::Coat wall = detail.Has("wall") ? Coats::Named(detail["wall"]) : depth < 0 ? coat : Coats::Trim;
    shell.Cut(view.projection, outline, {coat, hasRelief ? depth : 0, wall});
}

void VehicleMesher::AddSolid(const Json& detail, const Vec3& shift) {
    Vec3 anchor;
    if (detail.Has("on")) {
        const BodyView view(body, BodyView::SideNamed(detail["on"]));
        const Vec2 at = view.Place(detail["at"].As<Vec2>() + Vec2{shift});
        // The point is looked up on the shell as cut so far, so the order of the details in the
        // recipe can matter.
        const std::optional<Vec3> hit = ShellFor(view, detail).Hit(view.projection, at);
        if (!hit) detail["at"].Fail("misses the body");
        anchor = *hit;
    } else {
        anchor = detail["at"].As<Vec3>() + shift;
    }
    // At other finenesses the piece joins the fixed solids, so it is still seen but cannot come
    // off. Details that give the same name end up in one loose part.
    const bool isLoose = detail.Has("loose") && (fineness == Fineness::Race || fineness == Fineness::Rival);
    Solids::Add(isLoose ? looseParts[detail["loose"].As<std::string>()] : solids, detail, anchor, recipe.accent,
                fineness);
    if (detail.Has("pipe") || detail.Get("thruster", false)) {
        const Vec3 mouth = anchor + detail.Get("offset", Vec3{0}) - Axis::Forward * 0.06f;
        mounts.exhausts.push_back(mouth);
        // Recipes describe one side, so a pipe at x 0.4 gets a second mouth at -0.4. Within 5 mm
        // of the middle it counts as a single pipe.
        if (mouth.x > 0.005f) mounts.exhausts.emplace_back(-mouth.x, mouth.y, mouth.z);
    }
}

void VehicleMesher::CutArch(float axle) {
    // An axle below 0 lies behind the tail, where there is no body to cut.
    if (axle < 0) return;
    const Projection side = BodyView(body, Side::Flank).projection;
    const Vec3 hub = body.WheelCenter(axle);
    // The 0 for Far would divide by zero in ArchOutline, but Build cuts no arches at Far.
    const int steps = ByFineness(fineness, 0, 7, 9, 12, 20);
    // The lip is a wider arch, raised by 0.3 of its width: 15 mm for a lip of 0.05. It has to come
    // before the opening, which then removes its middle. A lip in plain paint is worth cutting
    // only in the showroom.
    if (fineness == Fineness::Showroom || (recipe.archCoat != Coats::Paint && fineness >= Fineness::Rival)) {
        const Shell::Coat coat = recipe.archCoat == Coats::Paint ? Shell::Unchanged : recipe.archCoat;
        bodyShell.Cut(side, ArchOutline(hub, body.archRadius() + recipe.archLip, steps),
                      {coat, -0.3f * recipe.archLip, coat});
    }
    const Outline arch = ArchOutline(hub, body.archRadius(), steps);
    // Traffic gets a dark patch in place of a real well.
    if (fineness == Fineness::Traffic) return bodyShell.Cut(side, arch, {Coats::Void});
    bodyShell.Cut(side, arch, {Shell::Hole, WellDepth, Coats::Void});

    // The hole has side walls but no back. This closes it 2 cm short of their inner edge, so no
    // gap shows: with a half width of 0.9, the back stands at 0.62.
    const float wallX = body.HalfWidth(axle) - WellDepth + 0.02f;
    Outline wall;
    for (const Vec2& point : ArchOutline(hub, body.archRadius() + 0.04f, 4)) {
        const float t = body.T(point.x);
        // The back is a little larger than the arch, so it is held between the floor and 5 cm
        // below the deck, where it cannot poke out.
        wall.emplace_back(point.x, std::min(std::max(point.y, body.Height(t, 0)), body.DeckHeight(t, wallX) - 0.05f));
    }
    solids.With(BrushOf(Coats::Void)).Mirrored([&] {
        // The turn lays the outline's first coordinate along the vehicle.
        solids.At(Compose({wallX, 0, 0}, Euler(0, -90, 0)), [&] { solids.Polygon(wall); });
    });
}

void VehicleMesher::AddUnderside() {
    std::vector<MeshBuilder::Ring> strips;
    for (const MeshBuilder::Ring& ring : bodyRings) {
        Vec3 sill = ring.front();
        for (const float axle : recipe.axles) {
            const bool inWell = !recipe.hovers && std::abs(sill.z - body.Z(axle)) < body.archRadius() + 0.1f;
            // Beside a wheel the floor draws in to the depth of the well, or it would cut through
            // the tyre. Taking the smaller value keeps the narrowest where two wells overlap.
            if (inWell) sill.x = std::min(sill.x, body.HalfWidth(axle) - WellDepth);
        }
        strips.push_back({{-sill.x, sill.y + 0.03f, sill.z}, {sill.x, sill.y + 0.03f, sill.z}});
    }
    // Deep intakes would show the edge of a floor that reached the ends.
    std::erase_if(strips,
                  [&](const auto& strip) { return strip[0].z < body.Z(0) + 0.3f || strip[0].z > body.Z(1) - 0.3f; });
    solids.With(BrushOf(Coats::Void)).Loft(strips, false);
}

void VehicleMesher::AddMirrors() {
    // The foot is 42% of the way from the front end of the cabin up to the top of the windscreen.
    const Vec3 foot = cabin->Foot(Lerp(cabin->recipe.end(), cabin->recipe.screenTop, 0.42f));
    const Vec3 head{body.HalfWidth(body.T(foot.z)) + 0.06f, foot.y + 0.115f, foot.z - 0.03f};
    solids.Mirrored([&] {
        if (fineness == Fineness::Traffic) {
            return solids.With(BrushOf(Coats::Trim)).Box(head - Vec3{0.07f, 0, 0}, {0.22f, 0.11f, 0.07f});
        }
        solids.With(BrushOf(Coats::Trim)).Tube({foot, head - Vec3{0.03f, 0.02f, 0}}, 0.018f, 4);
        solids.At(Compose(head, Euler(0, 14, 6)), [&] {
            const Outline face =
                Outlines::Rounded({{-0.085f, -0.04f}, {0.085f, -0.035f}, {0.1f, 0.045f}, {-0.075f, 0.04f}}, 0.03f,
                                  ByFineness(fineness, 0, 0, 1, 1, 3));
            std::vector<MeshBuilder::Ring> rings;
            // Each level is a scale for the outline and an offset along its normal. The housing
            // starts at full size at -0.03, where the mirror glass also lies, and closes to a
            // point at 0.065.
            for (const Vec2& level : {Vec2{1, -0.03f}, {1, 0.01f}, {0.7f, 0.05f}, {0, 0.065f}}) {
                MeshBuilder::Ring& ring = rings.emplace_back();
                for (const Vec2& point : face) ring.emplace_back(point * level.x, level.y);
            }
            solids.With(BrushOf(cabin->recipe.coat)).Loft(rings, true, MeshBuilder::Smooth);
            solids.With(BrushOf(Coats::Glass)).Polygon(face, -0.03f);
        });
    });
}

void VehicleMesher::AddInterior() {
    const Projection above = BodyView(body, Side::Top).projection;
    const Vec3 eye = mounts.driverEye;
    const float t = body.T(eye.z), floor = body.Height(t, 0) + 0.12f;
    // The narrower of two places, less 9 cm, keeps the pit inside the walls of the cabin.
    const float halfWidth = std::min(cabin->Foot(t).x, cabin->Foot(t - 0.08f).x) - 0.09f;
    bodyShell.Cut(above, cabin->Footprint(), {Coats::Cabin});
    // The pit starts at x -0.1, across the middle line, so that no wall is left between the
    // halves. With the body from 0.2 to 0.85 high here, the floor is at 0.32 and the pit 0.43
    // deep.
    bodyShell.Cut(above, Outlines::Rectangle({-0.1f, eye.z - 0.3f}, {halfWidth, mounts.steeringWheel.z + 0.08f}),
                  {Coats::Cabin, body.Height(t, 1) - floor - 0.1f, Coats::Cabin});

    const auto seat = [&] {
        solids.At(Compose({eye.x, eye.y, eye.z - 0.14f}, Euler(-14, 0, 0)), [&] {
            solids.With(BrushOf(Coats::Seat)).BevelledBox({0, -0.02f, 0}, {0.22f, 0.17f, 0.1f}, 0.035f, {0.8f, 0.8f});
            solids.BevelledBox({0, -0.38f, 0}, {0.48f, 0.54f, 0.14f}, 0.05f, {0.82f, 0.8f});
        });
    };
    // A driver in the middle has a single seat, which mirroring would double.
    if (eye.x == 0) {
        seat();
    } else {
        solids.Mirrored(seat);
    }
    const Vec3 binnacle = mounts.steeringWheel + Vec3{0, 0.05f, 0.2f};
    solids.With(BrushOf(Coats::Cabin)).BevelledBox(binnacle, {0.36f, 0.12f, 0.22f}, 0.035f, {0.8f, 0.9f});

    // The lining: seen through the glass, the far side of the cabin would otherwise be missing.
    MeshData lining = InsideOut(cabinShell->Extract(
        [&](Shell::Coat coat) { return coat == Coats::Glass ? std::nullopt : std::optional{BrushOf(Coats::Cabin)}; }));
    // The lining comes from a half shell, so it is mirrored like the seats.
    solids.Mirrored([&] { solids.Append(lining); });
}

void VehicleMesher::FindMounts() {
    const BodyView rear(body, Side::Rear);
    const Vec2 plate = rear.Place({0, recipe.plateHeight});
    // The plate starts 1 m ahead of the tail, a value that any hit near the tail undercuts.
    mounts.plate = {0, plate.y, body.Z(0) + 1};
    for (const float rise : {-0.07f, 0.f, 0.07f}) {
        // The ray runs 1 cm beside the seam, as the shell is only a half.
        const std::optional<Vec3> hit = bodyShell.Hit(rear.projection, {0.01f, plate.y + rise});
        // The rearmost of three hits wins, so a sloping panel does not swallow the plate's edge.
        // Hits at -2.10, -2.12 and -2.08 put it at -2.132.
        if (hit) mounts.plate.z = std::min(mounts.plate.z, hit->z - 0.012f);
    }
    // Without a cabin the remaining mounts stay at zero.
    if (!cabin) return;

    if (recipe.spoilerAt) {
        const float t = *recipe.spoilerAt;
        // A spoiler goes on the roof only where the cabin has begun and its roof profile is above
        // 0.15; elsewhere it stands on the deck.
        const bool onRoof = t > cabin->recipe.start() && cabin->recipe.roof.Evaluate(t) > 0.15f;
        const Vec3 onDeck = body.Bent({0, std::max(body.DeckHeight(t, 0), body.Height(t, 1)), body.Z(t)});
        mounts.spoiler = onRoof ? cabin->Top(t, 0) : onDeck;
        mounts.spoilerHalfSpan = onRoof ? cabin->Top(t, 1).x + 0.03f : body.HalfWidth(t) - 0.07f;
    }
    // The seat is 0.42 m behind the top of the windscreen, divided by the length to give T: 0.1 on
    // a vehicle of 4.2 m.
    const float seatT = cabin->recipe.screenTop - 0.42f / recipe.length;
    // The driver sits on the left, at most 0.36 m out. A roof with a half width of 0.6 brings that
    // down to 0.33.
    const float seatX = recipe.hovers ? 0 : -std::min(0.36f, cabin->Top(seatT, 1).x * 0.55f);
    mounts.driverEye = cabin->Top(seatT, 0) + Vec3{seatX, -0.2f, 0};
    mounts.steeringWheel = {seatX, body.Height(seatT, 1) - 0.02f, mounts.driverEye.z + 0.55f};
    const float cowl = std::min(cabin->recipe.end() + 0.02f, 1.f);
    mounts.bonnet = {0, body.DeckHeight(cowl, 0), body.Z(cowl)};
}

MeshData VehicleMesher::BothHalves(const std::function<bool(Shell::Coat)>& wanted) const {
    // A coat without a brush is left out by Extract, which is how the glass is parted from the
    // rest.
    const auto brushOf = [&](Shell::Coat coat) { return wanted(coat) ? std::optional{BrushOf(coat)} : std::nullopt; };
    MeshData half = bodyShell.Extract(brushOf);
    if (cabinShell) half.Append(cabinShell->Extract(brushOf));
    MeshData whole = half;
    whole.Append(half, Compose(Vec3{0}, NoRotation, {-1, 1, 1}));
    return whole;
}

VehicleMeshes VehicleMesher::Assemble() {
    VehicleMeshes result;
    const bool hasOwnGlass = fineness >= Fineness::Rival;
    result.body = BothHalves([&](Shell::Coat coat) { return coat != Coats::Glass || !hasOwnGlass; });
    // Measured before the solids join, so that mirrors do not make the vehicle wider.
    mounts.bounds = result.body.ComputeBounds();
    if (hasOwnGlass) result.glass = BothHalves([](Shell::Coat coat) { return coat == Coats::Glass; });
    result.body.Append(solids.TakeData());
    // A lorry's load and a hovering craft's engines are solids, and count. Mirrors do not.
    const Bounds whole = result.body.ComputeBounds();
    if (recipe.hovers) mounts.bounds = whole;
    // The point added has an x of 0, so a load can raise the bounds and lengthen them backwards
    // but not widen them.
    if (fineness <= Fineness::Traffic) mounts.bounds.Add({0, whole.max.y, whole.min.z});

    // Lamps may be cut or solid, so they are picked out of the finished mesh by their colour.
    for (const Shell::Coat coat : LampCoats) {
        const Rgba8 color = BrushOf(coat).color;
        // Indices are picked one by one, which keeps triangles whole only because all three
        // corners of a face have the same colour.
        MeshData lamp{result.body.vertices, {}};
        std::ranges::copy_if(result.body.indices, std::back_inserter(lamp.indices),
                             [&](uint32_t index) { return lamp.vertices[index].color == color; });
        result.lamps[coat] = Welded(lamp);
    }
    const float floor = body.Height(0.5f, 0);
    // This must follow the search for lamps, which compares exact colours and would miss any lamp
    // that had been darkened.
    DarkenLowParts(result.body, floor);
    for (auto& [name, part] : looseParts) DarkenLowParts(result.looseParts.emplace_back(part.TakeData()), floor);
    result.mounts = mounts;
    return result;
}

}  // namespace nm
