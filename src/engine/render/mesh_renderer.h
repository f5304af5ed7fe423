#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace nm {

// Draws a mesh at its object. A negative scale mirrors it.
class MeshRenderer : public Component {
public:
    // A coarser mesh for use beyond a distance from the camera. A null mesh draws nothing there.
    struct FarMesh {
        float distance;
        MeshPtr mesh;
    };

    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    Material material;
    std::vector<FarMesh> farMeshes;  // by rising distance
    // With any, the mesh is drawn at each of these local placements, in one call.
    std::vector<Mat4> instances;
    bool castsShadows = false;
    MeshPtr shadowMesh;  // a cheaper stand-in for the shadow pass
    bool receivesShadows = true;
    // Left out where RenderQuality::sceneryDensity is below this.
    float detail = 0;

    Color color() const { return material.color; }
    void SetColor(Color color) { material.color = color; }
    float alpha() const { return material.color.a; }
    void SetAlpha(float alpha) { material.color.a = alpha; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CopyTo(GameObject& copy) const override;
};

}  // namespace nm
