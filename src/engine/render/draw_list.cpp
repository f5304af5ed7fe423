/*
 * Decides what a view draws and in which order. Collect feeds the view's renderers to a Collector,
 * which drops what is hidden, too far or outside the frustum and files the rest as opaque,
 * blended, backdrop or shadow casters; Finish then sorts all but the casters. Positions are
 * relative to the view's origin, so a distance is simply a vector's length. The items point into
 * the renderers and their meshes, which must therefore stay unchanged until the list is drawn.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

#include "engine/render/facing_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace nm {
namespace {

class Frustum {
public:
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the fourth
    // row of the matrix plus or minus another. The transpose is there because glm stores columns.
    // The planes are not normalised, as only the sign of the result counts.
    explicit Frustum(const Mat4& projection) {
        const Mat4 rows = glm::transpose(projection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Touches(const Bounds& box) const {
        const Vec4 center{box.center(), 1};
        const Vec3 half = box.size() * 0.5f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            // Tests the corner that lies furthest along the plane's normal. A box is dropped only
            // when it is wholly behind one plane, so some that are just outside near a corner
            // still pass.
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

Bounds Placed(const Bounds& box, const Mat4& placement) {
    const Vec3 center = placement * Vec4{box.center(), 1};
    Vec3 half{0};
    // The box around a turned box: each axis adds its absolute reach. A unit cube turned by 45
    // degrees about y reaches about 0.71 in x and z instead of 0.5.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3{placement[axis]}) * box.size()[axis] * 0.5f;
    return {center - half, center + half};
}

Bounds LocalBounds(const MeshRenderer& renderer) {
    if (renderer.instances.empty()) return renderer.mesh->bounds();
    Bounds all;
    for (const Mat4& instance : renderer.instances) {
        const Bounds one = Placed(renderer.mesh->bounds(), instance);
        all.Add(one.min);
        all.Add(one.max);
    }
    return all;
}

// Where the curved world may move the box to.
Bounds Bent(const Bounds& box, const Atmosphere& atmosphere) {
    // The offset grows steadily past bendStart, so its values at the near and far ends enclose all
    // between. With a start of 50 and a bend of -0.001, z = 150 drops by 10.
    Bounds bent;
    for (const float z : {box.min.z, box.max.z}) {
        const float beyond = std::max(z - atmosphere.bendStart, 0.f);
        const Vec3 offset{atmosphere.bend * beyond * beyond, 0};
        bent.Add(box.min + offset);
        bent.Add(box.max + offset);
    }
    return bent;
}

const Mesh* MeshAt(const MeshRenderer& renderer, float distance) {
    const Mesh* chosen = renderer.mesh.get();
    for (const auto& far : renderer.farMeshes) {
        // The last match wins, so farMeshes must run from near to far: with meshes at 50 and 120,
        // a distance of 80 takes the first and 130 the second.
        if (distance > far.distance) chosen = far.mesh.get();
    }
    return chosen;
}

bool Shows(const View& view, const Component& renderer, float distance) {
    const Layer layer = renderer.gameObject().layer();
    const float limit = view.layerCullDistances[static_cast<int>(layer)];
    return (view.cullingMask & MaskOf(layer)) && (limit <= 0 || distance <= limit);
}

class Collector {
public:
    Collector(const View& view, const Mat4* shadowProjection) : view(view), sight(view.viewProjection()) {
        if (shadowProjection) shadowBox.emplace(*shadowProjection);
    }

    void Add(const MeshRenderer& renderer) {
        if (!renderer.mesh || renderer.mesh->bounds().empty() || renderer.detail > view.quality.sceneryDensity) return;
        if (renderer.material.blend == Blend::Backdrop) return AddBackdrop(renderer);
        const Mat4 model = renderer.transform().MatrixFrom(view.origin);
        const Bounds box = Placed(LocalBounds(renderer), model);
        // The point of the box nearest to the origin, or 0 from inside it. A box from (3, -1, 4)
        // to (5, 1, 6) gives (3, 0, 4), a distance of 5.
        const float nearest = glm::length(glm::clamp(Vec3{0}, box.min, box.max));
        const Mesh* mesh = MeshAt(renderer, nearest / view.quality.farMeshScale);
        const bool dissolved = renderer.material.fog && view.atmosphere.sight > 0 && nearest > view.atmosphere.sight;
        // A far mesh may be null, which draws nothing from that distance on.
        if (!mesh || dissolved || !Shows(view, renderer, nearest)) return;

        const bool inShadowBox = shadowBox && shadowBox->Touches(box);
        const bool opaque = renderer.material.blend == Blend::Opaque;
        DrawItem item{mesh,
                      &renderer.material,
                      model,
                      renderer.instances.empty() ? nullptr : &renderer.instances,
                      opaque ? nearest : glm::length(box.center()),
                      inShadowBox && renderer.receivesShadows};
        // Tested where the bend may move it, or things that bend into view would vanish. The
        // shadow box above takes the unbent one.
        if (sight.Touches(Bent(box, view.atmosphere)) && (opaque || renderer.alpha() > 0)) Queue(item);
        // Outside the test for sight, because something out of view can still throw its shadow
        // into it. The item was copied when queued, so changing its mesh here leaves the visible
        // draw alone.
        if (inShadowBox && renderer.castsShadows) {
            if (renderer.shadowMesh) item.mesh = renderer.shadowMesh.get();
            list.casters.push_back(item);
        }
    }

    void Add(FacingRenderer& renderer) {
        if (!Shows(view, renderer, 0)) return;
        const Mesh* mesh = renderer.MeshFor(view);
        if (mesh && sight.Touches(Bent(mesh->bounds(), view.atmosphere))) {
            // The mesh is made for this view and its bounds are used as they are, so the model
            // matrix stays the identity.
            Queue({.mesh = mesh, .material = &renderer.material, .distance = glm::length(mesh->bounds().center())});
        }
    }

    DrawList Finish() {
        // Stable, so that ties keep the order of the view's renderers. Within one material order,
        // opaque decals come after the surfaces they lie on, but blended decals come before the
        // other blended items.
        std::ranges::stable_sort(list.opaque, {}, [](const DrawItem& item) {
            return std::tuple{item.material->order, item.material->decal, item.distance};
        });
        std::ranges::stable_sort(list.blended, {}, [](const DrawItem& item) {
            return std::tuple{item.material->order, !item.material->decal, -item.distance};
        });
        std::ranges::stable_sort(list.backdrop, {}, [](const DrawItem& item) { return item.material->order; });
        return std::move(list);
    }

private:
    void AddBackdrop(const MeshRenderer& renderer) {
        // Backdrops skip the distance limit, since 0 is passed, as well as the bend and the
        // renderer's own placement.
        if (Shows(view, renderer, 0) && sight.Touches(renderer.mesh->bounds())) {
            list.backdrop.push_back({.mesh = renderer.mesh.get(), .material = &renderer.material});
        }
    }

    void Queue(const DrawItem& item) {
        (item.material->blend == Blend::Opaque ? list.opaque : list.blended).push_back(item);
    }

    const View& view;
    Frustum sight;
    std::optional<Frustum> shadowBox;
    DrawList list;
};

}  // namespace

DrawList DrawList::Collect(const View& view, const Mat4* shadowProjection) {
    Collector collector{view, shadowProjection};
    for (const MeshRenderer* renderer : view.meshes) collector.Add(*renderer);
    for (FacingRenderer* renderer : view.facing) collector.Add(*renderer);
    return collector.Finish();
}

}  // namespace nm
