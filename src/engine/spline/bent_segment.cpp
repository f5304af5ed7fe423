/*
 * Bends a straight piece of scenery along one curve of a spline. The constructor remembers the
 * children in their straight form; Bend samples the curve into slices and places things by the
 * slice at their distance along Z. Since it works from the remembered form, bending again does not
 * add to the last bend. Colliders get new meshes at once, drawn meshes are made later, and
 * instances and plain children are only moved.
 */
#include "engine/spline/bent_segment.h"

#include "engine/physics/collider.h"
#include "engine/spline/bezier_spline.h"

namespace nm {

BentSegment::BentSegment(GameObject& object, float length)
    : object(object), shape(std::make_shared<Shape>(Shape{length, {}})) {
    for (GameObject* child : object.children()) parts.push_back(Remember(*child));
}

BentSegment::Part BentSegment::Remember(GameObject& child) {
    Transform& transform = child.transform();
    // The matrix carries vertices and instances; position and rotation serve children that have
    // neither renderer nor collider.
    Part part{&transform, Compose(transform.localPosition(), transform.localRotation(), transform.localScale()),
              transform.localPosition(), transform.localRotation()};
    if ((part.renderer = child.GetComponent<MeshRenderer>())) {
        part.mesh = part.renderer->mesh;
        part.shadowMesh = part.renderer->shadowMesh;
        part.farMeshes = part.renderer->farMeshes;
        part.instances = part.renderer->instances;
    }
    if ((part.collider = child.GetComponent<MeshCollider>())) part.colliderMesh = part.collider->mesh();
    if (part.renderer || part.collider) {
        // The placement goes into the bent vertices.
        transform.SetLocalPosition(Vec3{0});
        transform.SetLocalRotation(NoRotation);
        transform.SetLocalScale(1);
    }
    return part;
}

void BentSegment::Bend(const BezierSpline& spline, int curve, int sliceCount) {
    // Cleared even when it can no longer bend, so that Deform does not come back to it.
    stale = false;
    if (!bendable) return;
    // Vertices stay near their object, where floats are fine enough to leave no crack between segments.
    object.transform().SetLocalPosition(spline.PointAt(curve, 0));
    // Read back after the rounding to Vec3, so the slices are measured from where the object
    // really stands.
    const PreciseVec3 origin = object.transform().localPosition();
    // A new shape, for the meshes bent by the old one are made from that.
    auto bent = std::make_shared<Shape>(Shape{shape->length, {}});
    // Both ends count: a sliceCount of 4 gives 5 slices, at 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= sliceCount; ++i) {
        const BezierSpline::Frame frame = spline.FrameAt(curve, static_cast<double>(i) / sliceCount);
        bent->slices.push_back({frame.position - origin, glm::mat3_cast(frame.rotation)});
    }
    shape = std::move(bent);
    for (const Part& part : parts) Bend(part);
}

void BentSegment::ForgetStraight() {
    bendable = false;
    parts.clear();
}

// Blends the two slices around z, which takes at least two slices and a length above zero. With
// length 10 and 5 slices, z = 6 gives 2.4: slice 2, and 0.4 of the way to slice 3. The index is
// clamped but the fraction is not, so z = 11 gives index 3 and 1.4, and the position runs on past
// the end.
BentSegment::Slice BentSegment::Shape::At(float z) const {
    const int last = static_cast<int>(slices.size()) - 1;
    const float along = z / length * last;
    const int index = std::clamp(static_cast<int>(along), 0, last - 1);
    const Slice& from = slices[index];
    const Slice& to = slices[index + 1];
    return {LerpUnclamped(from.position, to.position, along - index), Lerp(from.axes, to.axes, along - index)};
}

Vec3 BentSegment::Shape::Place(const Slice& slice, const Vec3& straight) {
    // Z is left out, as the slice already stands at that distance.
    return slice.position + slice.axes * Vec3{straight.x, straight.y, 0};
}

MeshData BentSegment::Shape::Bent(const MeshData& straight, const Mat4& placement) const {
    MeshData data;
    if (placement == Mat4{1}) {
        data = straight;
    } else {
        data.Append(straight, placement);
    }
    for (Vertex& vertex : data.vertices) {
        const Slice slice = At(vertex.position.z);
        vertex.position = Place(slice, vertex.position);
        vertex.normal = slice.axes * vertex.normal;
    }
    return data;
}

// As the bent mesh's own bounds, without making it.
Bounds BentSegment::Shape::BentBounds(const MeshData& straight, const Mat4& placement) const {
    Bounds bounds;
    const bool placed = placement != Mat4{1};
    for (const Vertex& vertex : straight.vertices) {
        const Vec3 position = placed ? Vec3{placement * Vec4{vertex.position, 1}} : vertex.position;
        bounds.Add(Place(At(position.z), position));
    }
    return bounds;
}

void BentSegment::Bend(const Part& part) const {
    if (part.collider) part.collider->SetMesh(Bend(part.colliderMesh, part.placement));
    if (!part.instances.empty()) {
        for (size_t i = 0; i < part.instances.size(); ++i) {
            Mat4 placement = part.placement * part.instances[i];
            // Takes the distance along Z out of the matrix, since the slice's position supplies
            // it; left in, it would count twice.
            const Slice slice = shape->At(std::exchange(placement[3].z, 0.f));
            part.renderer->instances[i] = Mat4{slice.axes} * placement;
            part.renderer->instances[i][3] += Vec4{slice.position, 0};
        }
    } else if (part.renderer) {
        part.renderer->mesh = BendWhenDrawn(part.mesh, part.placement);
        // Emptied first, so that after the loop a null tells that no far mesh could be shared.
        part.renderer->shadowMesh = nullptr;
        for (size_t i = 0; i < part.farMeshes.size(); ++i) {
            MeshPtr& far = part.renderer->farMeshes[i].mesh;
            far = BendWhenDrawn(part.farMeshes[i].mesh, part.placement);
            // A coarse level of detail often casts the shadow too, and then one bent copy serves both.
            if (part.farMeshes[i].mesh == part.shadowMesh && far) part.renderer->shadowMesh = far;
        }
        if (!part.renderer->shadowMesh) part.renderer->shadowMesh = BendWhenDrawn(part.shadowMesh, part.placement);
    } else if (!part.collider) {
        const Slice slice = shape->At(part.position.z);
        part.transform->SetLocalPosition(slice.position + slice.axes * Vec3{part.position.x, part.position.y, 0});
        // Blended axes are not quite a rotation, so the quaternion is normalized.
        part.transform->SetLocalRotation(glm::normalize(glm::quat_cast(slice.axes)) * part.rotation);
    }
}

MeshPtr BentSegment::Bend(const MeshPtr& straight, const Mat4& placement) const {
    if (!straight) return nullptr;
    return std::make_shared<Mesh>(shape->Bent(straight->data(), placement));
}

// Only ever drawn, so made when drawn, from the straight one, which the pieces of a road share.
MeshPtr BentSegment::BendWhenDrawn(const MeshPtr& straight, const Mat4& placement) const {
    if (!straight) return nullptr;
    // Holds the shape and the mesh by shared pointer, so a later Bend or ForgetStraight does not
    // change what is made.
    const auto make = [shape = shape, straight, placement] { return shape->Bent(straight->data(), placement); };
    return std::make_shared<Mesh>(make, shape->BentBounds(straight->data(), placement), straight->triangleCount());
}

}  // namespace nm
