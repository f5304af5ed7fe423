#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace nm {

class BezierSpline;
class MeshCollider;

// One object of a MeshDeformer. It remembers its children as they were built, straight, and bends them from that.
class BentSegment {
public:
    BentSegment(GameObject& object, float length);

    void Bend(const BezierSpline& spline, int curve, int slices);
    // Frees what it was bent from, but for what its drawn meshes are made from. It stays as it is bent from then on.
    void ForgetStraight();

    bool stale = true;

private:
    bool bendable = true;
    struct Slice {
        Vec3 position;
        glm::mat3 axes;
    };
    // Where each distance along Z goes on the curve. A bent mesh that is made when drawn keeps the one it was bent
    // by, so that what it is made from is all it holds.
    struct Shape {
        float length;
        std::vector<Slice> slices;  // in the object's space

        // What stands at that distance along Z, on the curve.
        Slice At(float z) const;
        static Vec3 Place(const Slice& slice, const Vec3& straight);
        MeshData Bent(const MeshData& straight, const Mat4& placement) const;
        Bounds BentBounds(const MeshData& straight, const Mat4& placement) const;
    };

    // A child as it was built.
    struct Part {
        Transform* transform;
        Mat4 placement;
        Vec3 position;
        Quat rotation;
        MeshRenderer* renderer = nullptr;
        MeshPtr mesh = nullptr;
        MeshPtr shadowMesh = nullptr;
        std::vector<MeshRenderer::FarMesh> farMeshes = {};
        std::vector<Mat4> instances = {};
        MeshCollider* collider = nullptr;
        MeshPtr colliderMesh = nullptr;
    };

    static Part Remember(GameObject& child);
    void Bend(const Part& part) const;
    // Bent at once, for what must be there before it is drawn, such as a collider.
    MeshPtr Bend(const MeshPtr& straight, const Mat4& placement) const;
    MeshPtr BendWhenDrawn(const MeshPtr& straight, const Mat4& placement) const;

    GameObject& object;
    std::vector<Part> parts;
    std::shared_ptr<const Shape> shape;
};

}  // namespace nm
