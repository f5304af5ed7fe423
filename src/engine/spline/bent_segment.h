#pragma once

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
    // Frees what it was bent from. It stays as it is bent from then on.
    void ForgetStraight();

    bool stale = true;

private:
    bool bendable = true;
    struct Slice {
        Vec3 position;
        glm::mat3 axes;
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
    MeshPtr Bend(const MeshPtr& straight, const Mat4& placement, Mesh::Keeps keeps = Mesh::Keeps::Data) const;
    // Takes what stands at that distance along Z to its place on the curve.
    Slice SliceAt(float z) const;

    GameObject& object;
    float length;
    std::vector<Part> parts;
    std::vector<Slice> slices;  // in the object's space
};

}  // namespace nm
